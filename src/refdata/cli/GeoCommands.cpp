// tarvox-cli subcommands over the Spanish geography: province of a locator and the
// municipalities of a province.
#include "app/cli/CliCommand.h"
#include "refdata/EACities.h"
#include "refdata/ProvinceRaster.h"

using namespace Qt::StringLiterals;

namespace {

int Province(CliContext& context, const QStringList& args)
{
    if (args.size() != 1) {
        context.err << "Uso: tarvox-cli province LOCATOR\n";
        return CliUsage;
    }
    const ProvinceRaster raster;
    if (!raster.IsLoaded()) {
        context.err << raster.LoadError() << '\n';
        return CliFailure;
    }
    const ProvinceRaster::Search search = raster.Lookup(args[0].trimmed().toUpper());
    if (search.provinces == u"Locator no válido") {
        context.err << search.provinces << '\n';
        return CliFailure;
    }
    context.out << search.provinces << '\n' << search.note << '\n';
    return CliOk;
}

int Municipios(CliContext& context, const QStringList& args)
{
    if (args.size() != 1) {
        context.err << "Uso: tarvox-cli municipios N   (N = número de provincia, 1 a 52)\n";
        return CliUsage;
    }
    bool ok = false;
    const int number = args[0].trimmed().toInt(&ok);
    if (!ok || number < 1 || number > TEACities::ProvinceCount) {
        context.err << "Número de provincia no válido: " << args[0] << " (debe estar entre 1 y 52)\n";
        return CliFailure;
    }
    const TEACities cities;
    if (!cities.LoadError().isEmpty()) {
        context.err << cities.LoadError() << '\n';
        return CliFailure;
    }
    for (const TEACities::Municipality& municipality : cities.MunicipalitiesOf(number - 1))
        context.out << municipality.code << '\t' << municipality.name << '\t' << municipality.locator << '\n';
    return CliOk;
}

const CliRegistrar provinceCommand("province", "province LOCATOR                    provincia(s) de un locator", Province);
const CliRegistrar municipiosCommand("municipios", "municipios N                        municipios de la provincia N (1 a 52)", Municipios);

} // namespace
