#include "app/ProvinceLists.h"

namespace ProvinceLists {

const QStringList& Names()
{
    static const QStringList names{
        QStringLiteral("Estación DX"), QStringLiteral("Álava"),     QStringLiteral("Albacete"),
        QStringLiteral("Alicante"),    QStringLiteral("Almería"),   QStringLiteral("Asturias"),
        QStringLiteral("Ávila"),       QStringLiteral("Badajoz"),   QStringLiteral("Baleares"),
        QStringLiteral("Barcelona"),   QStringLiteral("Burgos"),    QStringLiteral("Cáceres"),
        QStringLiteral("Cádiz"),       QStringLiteral("Cantabria"), QStringLiteral("Castellón"),
        QStringLiteral("Ceuta"),       QStringLiteral("Ciudad Real"), QStringLiteral("Córdoba"),
        QStringLiteral("A Coruña"),    QStringLiteral("Cuenca"),    QStringLiteral("Girona"),
        QStringLiteral("Granada"),     QStringLiteral("Guadalajara"), QStringLiteral("Guipuzcoa"),
        QStringLiteral("Huelva"),      QStringLiteral("Huesca"),    QStringLiteral("Jaén"),
        QStringLiteral("León"),        QStringLiteral("Lleida"),    QStringLiteral("Lugo"),
        QStringLiteral("Madrid"),      QStringLiteral("Málaga"),    QStringLiteral("Melilla"),
        QStringLiteral("Murcia"),      QStringLiteral("Navarra"),   QStringLiteral("Ourense"),
        QStringLiteral("Palencia"),    QStringLiteral("Las Palmas"), QStringLiteral("Pontevedra"),
        QStringLiteral("La Rioja"),    QStringLiteral("Salamanca"), QStringLiteral("Segovia"),
        QStringLiteral("Sevilla"),     QStringLiteral("Soria"),     QStringLiteral("Tarragona"),
        QStringLiteral("Tenerife"),    QStringLiteral("Teruel"),    QStringLiteral("Toledo"),
        QStringLiteral("Valencia"),    QStringLiteral("Valladolid"), QStringLiteral("Vizcaya"),
        QStringLiteral("Zamora"),      QStringLiteral("Zaragoza")};
    return names;
}

const QStringList& Codes()
{
    static const QStringList codes{
        QStringLiteral("DX"), QStringLiteral("VI"), QStringLiteral("AB"), QStringLiteral("A"),  QStringLiteral("AL"),
        QStringLiteral("O"),  QStringLiteral("AV"), QStringLiteral("BA"), QStringLiteral("IB"), QStringLiteral("B"),
        QStringLiteral("BU"), QStringLiteral("CC"), QStringLiteral("CA"), QStringLiteral("S"),  QStringLiteral("CS"),
        QStringLiteral("CE"), QStringLiteral("CR"), QStringLiteral("CO"), QStringLiteral("C"),  QStringLiteral("CU"),
        QStringLiteral("GI"), QStringLiteral("GR"), QStringLiteral("GU"), QStringLiteral("SS"), QStringLiteral("H"),
        QStringLiteral("HU"), QStringLiteral("J"),  QStringLiteral("LE"), QStringLiteral("L"),  QStringLiteral("LU"),
        QStringLiteral("M"),  QStringLiteral("MA"), QStringLiteral("ML"), QStringLiteral("MU"), QStringLiteral("NA"),
        QStringLiteral("OU"), QStringLiteral("P"),  QStringLiteral("GC"), QStringLiteral("PO"), QStringLiteral("LO"),
        QStringLiteral("SA"), QStringLiteral("SG"), QStringLiteral("SE"), QStringLiteral("SO"), QStringLiteral("T"),
        QStringLiteral("TF"), QStringLiteral("TE"), QStringLiteral("TO"), QStringLiteral("V"),  QStringLiteral("VA"),
        QStringLiteral("BI"), QStringLiteral("ZA"), QStringLiteral("Z")};
    return codes;
}

QString CodeOf(const QString& name)
{
    const qsizetype index = Names().indexOf(name);
    return index < 0 ? QString() : Codes().at(index);
}

} // namespace ProvinceLists
