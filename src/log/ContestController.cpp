#include "log/ContestController.h"

#include "app/Dialogs.h"
#include "app/ProvinceLists.h"
#include "app/SaveFileChoice.h"
#include "app/Version.h"
#include "log/ContestFile.h"
#include "log/ContestGroup.h"
#include "log/ContestSession.h"
#include "log/QsoEntryBox.h"
#include "log/QsoPage.h"
#include "refdata/Locator.h"
#include "rules/Concurso.h"
#include "rules/ContestCatalogue.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace {

void SelectText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace

ContestController::ContestController(ContestGroup& group, QsoPage& qso, ContestSession& session,
                                     TContestCatalogue& catalogue, IDialogs& dialogs, QString programFolder,
                                     ContestHooks hooks, QObject* parent)
    : QObject(parent),
      m_group(group),
      m_qso(qso),
      m_session(session),
      m_catalogue(catalogue),
      m_dialogs(dialogs),
      m_folder(std::move(programFolder)),
      m_hooks(std::move(hooks))
{
    connect(m_group.ContestSelector(), &QComboBox::currentIndexChanged, this, &ContestController::ContestSelected);
    connect(m_group.CreateButton(), &QPushButton::clicked, this, &ContestController::Create);
    connect(m_group.UnlockButton(), &QPushButton::clicked, this, &ContestController::Unlock);
    connect(m_group.OpenButton(), &QPushButton::clicked, this, &ContestController::OpenSelected);
    connect(m_group.ContestFiles(), &QListWidget::itemDoubleClicked, this, &ContestController::OpenSelected);
    connect(m_group.DeleteButton(), &QPushButton::clicked, this, &ContestController::DeleteSelected);
    m_session.SetHeaderRefresher([this](ContestFileData& header) { FillHeader(header); });
}

void ContestController::FillHeader(ContestFileData& header) const
{
    header.settingsLines = m_hooks.settings().ToLines();
    header.category = m_group.CategorySelector()->currentText();
    header.province = m_group.ProvinceSelector()->currentText();
    header.station = m_group.StationField()->text();
    header.operators = m_group.OperatorsField()->text();
    header.comments = m_group.CommentsField()->text();
    header.band = m_qso.Entry()->BandSelector()->currentText();
    header.master = m_group.MasterSelector()->currentText();
}

QString ContestController::ClosedCaption()
{
    return QStringLiteral("Tarvox ") + VersionLabel() + QStringLiteral(" (necesita seleccionar concurso)");
}

TConcurso* ContestController::SelectedRules() const
{
    const int position = m_catalogue.Find(m_group.ContestSelector()->currentText());
    return position < 0 ? nullptr : m_catalogue.Module(position);
}

void ContestController::ContestSelected()
{
    // While a contest is open its log is not the selector's to reset.
    if (m_session.IsOpen())
        return;
    TConcurso* rules = SelectedRules();
    QComboBox* category = m_group.CategorySelector();
    category->clear();
    category->addItem(QStringLiteral("--Seleccione categoría--"));
    m_session.Log().Begin(rules);
    if (!rules) {
        m_group.SetStationCaption(QString());
        m_group.ShowProvince(false);
        m_qso.ShowChoice(QString(), QString());
        return;
    }
    QStringList categories;
    rules->GetCategories(categories);
    category->addItems(categories);
    m_group.SetStationCaption(rules->GetStationFieldLabel());
    m_group.ShowProvince(rules->NeedsProvince());
    category->setCurrentIndex(0);
    m_qso.ShowChoice(m_session.Log().Bands().value(0), m_session.Log().Modes().value(0));
}

void ContestController::Create()
{
    TConcurso* rules = SelectedRules();
    if (!rules) {
        m_dialogs.Message(QStringLiteral("Necesita seleccionar un concurso"), IDialogs::Icon::Warning);
        return;
    }
    if (m_group.CategorySelector()->currentIndex() <= 0) {
        m_dialogs.Message(QStringLiteral("Necesita seleccionar una categoría"), IDialogs::Icon::Warning);
        return;
    }
    if (m_group.ProvinceSelector()->isVisibleTo(&m_group) && m_group.ProvinceSelector()->currentIndex() <= 0) {
        m_dialogs.Message(QStringLiteral("Necesita seleccionar la provincia desde la que participa"),
                          IDialogs::Icon::Warning);
        return;
    }
    QLineEdit* station = m_group.StationField();
    if (rules->UsesLocator() && !Locator::IsValidLocator(station->text())) {
        m_dialogs.Message(QStringLiteral("Compruebe su locator"), IDialogs::Icon::Warning);
        return;
    }
    if (rules->GetContestId() == u"DME" && station->text() != u"DX") {
        qint64 reference = 0;
        if (!Concurso::ReadWholeNumber(station->text(), &reference) || reference < 1 || reference > 52001) {
            m_dialogs.Message(QStringLiteral("Compruebe su referencia DME"), IDialogs::Icon::Warning);
            return;
        }
        station->setText(Concurso::ZeroFill(station->text().trimmed(), 5));
    }
    const QString caption = rules->GetStationFieldLabel();
    if (!caption.isEmpty() && station->text().isEmpty()) {
        m_dialogs.Message(QStringLiteral("Compruebe ") + caption.chopped(1), IDialogs::Icon::Warning);
        return;
    }
    const PersonalSettings settings = m_hooks.settings();
    if (settings.callsign.trimmed() == u"EA4ZZZ"
        && !m_dialogs.Question(QStringLiteral("Advertencia: Indicativo usado en el concurso"),
                               QStringLiteral("Tarvox ha detectado que intenta crear un concurso participando\rcomo "
                                              "EA4ZZZ. Esto solo puede ser porque realmente este operando la\restación "
                                              "EA4ZZZ o bien porque ha olvidado configurar los datos de\rparticipación."
                                              "\r\r¿Desea continuar como EA4ZZZ?"),
                               IDialogs::Icon::Warning))
        return;
    // A contest file that does not end in ".tvx2" would never show in the list again.
    const QString path = SaveFileChoice::Choose(m_dialogs, QStringLiteral("Crear concurso nuevo:"), m_folder,
                                                QString(), {QStringLiteral("Tarvox2 (*.tvx2)")},
                                                QStringLiteral("tvx2"), SaveFileChoice::Extension::Always);
    if (path.isEmpty())
        return;

    ContestFileData header;
    FillHeader(header);
    QString error;
    const bool written = m_session.Create(path, rules, header, settings, m_hooks.ownStation(), &error);
    RefreshFileList();
    if (!m_session.IsOpen()) {
        m_dialogs.Message(error, IDialogs::Icon::Error);
        return;
    }
    EnterOpenState();
    if (!written)
        m_dialogs.Message(error, IDialogs::Icon::Error);
}

void ContestController::EnterOpenState()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_group.ContestSelector(), m_group.ProvinceSelector(),
                                                      m_group.StationField(), m_group.CreateButton()})
        w->setEnabled(false);
    m_hooks.showQsoPage();
    m_qso.ContestOpened(m_session.Header().band);
    m_hooks.setCaption(m_session.Rules()->GetContestId() + QStringLiteral(" - ")
                       + QFileInfo(m_session.Path()).fileName());
}

void ContestController::OpenSelected()
{
    QListWidgetItem* item = m_group.ContestFiles()->currentItem();
    if (!item || !item->isSelected())
        return;
    OpenFile(m_folder + item->text());
}

bool ContestController::OpenFile(const QString& path)
{
    if (!Unlock())
        return false;
    QString error;
    if (!m_session.Open(path, &error)) {
        m_dialogs.Message(error, IDialogs::Icon::Error);
        RefreshFileList();
        return false;
    }
    m_hooks.applySettings(m_session.Settings());
    if (!m_session.SettingsProblems().isEmpty())
        m_dialogs.Message(QStringLiteral("Hay errores en la configuración del fichero de concurso:\r\r")
                              + m_session.SettingsProblems().join(u'\r')
                              + QStringLiteral("\r\rSe han tomado los valores correctos."),
                          IDialogs::Icon::Warning);
    const ContestFileData& header = m_session.Header();
    {
        // The log is open: the selector only shows the contest's lists.
        const QSignalBlocker blocker(m_group.ContestSelector());
        SelectText(m_group.ContestSelector(), header.contestId);
    }
    QComboBox* category = m_group.CategorySelector();
    category->clear();
    category->addItem(QStringLiteral("--Seleccione categoría--"));
    QStringList categories;
    m_session.Rules()->GetCategories(categories);
    category->addItems(categories);
    SelectText(category, header.category);
    m_group.SetStationCaption(m_session.Rules()->GetStationFieldLabel());
    m_group.ShowProvince(m_session.Rules()->NeedsProvince());
    SelectText(m_group.ProvinceSelector(), header.province);
    m_group.StationField()->setText(header.station);
    m_group.OperatorsField()->setText(header.operators);
    m_group.CommentsField()->setText(header.comments);
    // A master file that is gone falls back to the first one there is.
    if (m_group.MasterSelector()->count() > 0) {
        SelectText(m_group.MasterSelector(), header.master);
        m_hooks.selectMaster(m_group.MasterSelector()->currentText());
    }
    EnterOpenState();
    RefreshFileList();
    return true;
}

bool ContestController::SecureOpenContest()
{
    enum { Retry, SaveElsewhere, Discard, Cancel };
    QString error;
    while (m_session.IsOpen() && !m_session.Write(&error)) {
        const int choice = m_dialogs.Choice(
            QStringLiteral("Concurso sin guardar"),
            error + QStringLiteral("\r\rLos últimos cambios del concurso, QSOs incluidos, no están en el disco."
                                   "\r¿Qué desea hacer?"),
            {QStringLiteral("Reintentar"), QStringLiteral("Guardar en otro fichero..."),
             QStringLiteral("Descartar los cambios"), QStringLiteral("Cancelar")},
            IDialogs::Icon::Error);
        if (choice == SaveElsewhere) {
            const QString path = SaveFileChoice::Choose(
                m_dialogs, QStringLiteral("Guardar el concurso en otro fichero:"), m_folder,
                QFileInfo(m_session.Path()).fileName(), {QStringLiteral("Tarvox2 (*.tvx2)")}, QStringLiteral("tvx2"),
                SaveFileChoice::Extension::Always);
            if (path.isEmpty())
                continue;
            m_session.RefreshHeader();
            QString elsewhere;
            if (ContestFile::Write(path, m_session.Header(), m_session.Log().Grid(), &elsewhere))
                return true;
            m_dialogs.Message(elsewhere, IDialogs::Icon::Error);
        } else if (choice == Discard) {
            if (m_dialogs.Question(QStringLiteral("Concurso sin guardar"),
                                   QStringLiteral("¿Desea realmente perder los cambios que no están en el disco?"),
                                   IDialogs::Icon::Warning))
                return true;
        } else if (choice != Retry) {
            return false;
        }
    }
    return true;
}

bool ContestController::Unlock()
{
    if (!SecureOpenContest())
        return false;
    m_session.Close();
    m_catalogue.Build();
    {
        const QSignalBlocker blocker(m_group.ContestSelector());
        m_group.ContestSelector()->setCurrentIndex(0);
    }
    ContestSelected();
    for (QWidget* w : std::initializer_list<QWidget*>{m_group.ContestSelector(), m_group.ProvinceSelector(),
                                                      m_group.StationField(), m_group.CreateButton()})
        w->setEnabled(true);
    m_group.ProvinceSelector()->setCurrentIndex(0);
    m_group.StationField()->clear();
    m_group.OperatorsField()->clear();
    m_group.CommentsField()->clear();
    m_qso.ContestClosed();
    m_hooks.loadSettingsFile();
    m_hooks.setCaption(ClosedCaption());
    return true;
}

void ContestController::DeleteSelected()
{
    if (m_session.IsOpen()) {
        m_dialogs.Message(QStringLiteral("No es posible borrar ficheros mientras se esta trabajando con un concurso"),
                          IDialogs::Icon::Warning);
        return;
    }
    QListWidgetItem* item = m_group.ContestFiles()->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString path = m_folder + item->text();
    if (!m_dialogs.Question(QStringLiteral("Borrar concurso"),
                            QStringLiteral("¿Desea realmente borrar el fichero\r") + path
                                + QStringLiteral("\rde forma permanente?"),
                            IDialogs::Icon::Warning))
        return;
    if (!QFile::remove(path))
        m_dialogs.Message(QStringLiteral("ERROR: No se ha podido eliminar el fichero\r") + path, IDialogs::Icon::Error);
    RefreshFileList();
}

void ContestController::RefreshFileList()
{
    QListWidget* files = m_group.ContestFiles();
    files->clear();
    const QIcon icon = files->style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& name : QDir(m_folder).entryList({QStringLiteral("*.tvx2")}, QDir::Files, QDir::Name))
        files->addItem(new QListWidgetItem(icon, name));
    files->setCurrentRow(-1);
}
