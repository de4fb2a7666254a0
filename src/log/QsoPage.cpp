#include "log/QsoPage.h"

#include "app/Clock.h"
#include "log/BandMode.h"
#include "log/ContestSession.h"
#include "log/CurrentStateBox.h"
#include "log/LogGridView.h"
#include "log/ParticipantBox.h"
#include "log/QsoEntryBox.h"
#include "log/RateHistory.h"
#include "log/StatisticsBox.h"
#include "refdata/CallCheckDisplays.h"
#include "refdata/DXCC.h"
#include "refdata/MastCall.h"
#include "refdata/MultiplierBoards.h"
#include "app/Dialogs.h"
#include "app/SaveFileChoice.h"
#include "rules/Concurso.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QImageWriter>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

QsoPage::QsoPage(ContestSession& session, RateHistory& rate, IDialogs& dialogs, IClock& clock, QWidget* parent)
    : QWidget(parent),
      m_session(session),
      m_rate(rate),
      m_clock(clock),
      m_participant(new ParticipantBox(this)),
      m_entry(new QsoEntryBox(session, dialogs, clock, this)),
      m_state(new CurrentStateBox(this)),
      m_tabs(new QTabWidget(this)),
      m_logBox(new QGroupBox(QStringLiteral("Log: "), this)),
      m_logView(new LogGridView(session.Log().Grid(), m_logBox)),
      m_statistics(new StatisticsBox(this)),
      m_partial(new PartialCallList(
          session.Log().Marks(),
          [this] { return MarkLists::BandIndex(m_entry->BandSelector()->currentText()); }, this)),
      m_callCheck(new CallCheckGrid(this)),
      m_stationInfo(new StationInfoBox(this)),
      m_dialogs(dialogs)
{
    auto* logLayout = new QVBoxLayout(m_logBox);
    logLayout->setContentsMargins(2, 2, 2, 2);
    logLayout->addWidget(m_logView);

    auto* logPage = new QWidget(m_tabs);
    auto* logPageLayout = new QVBoxLayout(logPage);
    logPageLayout->setContentsMargins(2, 2, 2, 2);
    // The log keeps the tab's whole width so that its call and exchange columns stay in
    // sight; the call check goes under it. The partial-call list belongs beside the entry
    // fields, but the entry box keeps its width (520 or 601 px) and its free line holds
    // the deferred-entry selectors: it sits beside the call check instead.
    logPageLayout->addWidget(m_logBox, 1);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(m_partial, 1, Qt::AlignBottom);
    checkRow->addWidget(m_callCheck, 0, Qt::AlignBottom);
    logPageLayout->addLayout(checkRow);
    // The captions of the log box grows with the score: it must not push the log
    // sideways while the operator works.
    m_logBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_tabs->setObjectName(QStringLiteral("lowerTabs"));
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->addTab(logPage, QStringLiteral("&Log"));
    BuildBoards();

    // Beside the lower tabs: the station information and the statistics, hidden (and
    // covered by the wider tabs) on the boards that need the room.
    m_besideTabs = new QWidget(this);
    auto* beside = new QVBoxLayout(m_besideTabs);
    beside->setContentsMargins(0, 0, 0, 0);
    beside->addWidget(m_participant);
    beside->addWidget(m_stationInfo);
    beside->addWidget(m_statistics, 1);
    // The column is shorter than the three boxes' natural heights: the statistics take
    // what is left and scroll, the other two keep their size.
    m_statistics->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    m_participant->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_statistics->setFixedWidth(m_stationInfo->width());
    m_participant->setFixedWidth(m_stationInfo->width());
    auto* lower = new QHBoxLayout;
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(m_tabs);
    lower->addWidget(m_besideTabs);
    lower->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(m_entry, 0, Qt::AlignTop);
    // "Estado actual:" stays in sight on every tab; the participant box, a mirror of
    // the configuration, goes beside the tabs where there is room for it.
    top->addWidget(m_state, 0, Qt::AlignTop);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->addLayout(top);
    layout->addLayout(lower, 1);
    connect(m_tabs, &QTabWidget::currentChanged, this, &QsoPage::OnLowerTabChange);
    OnLowerTabChange();

    connect(m_state, &CurrentStateBox::BandUp, this, &QsoPage::BandUp);
    connect(m_state, &CurrentStateBox::BandDown, this, &QsoPage::BandDown);
    connect(m_state, &CurrentStateBox::NextMode, this, &QsoPage::NextMode);
    connect(m_state, &CurrentStateBox::SpeedUp, this, &QsoPage::SpeedUpRequested);
    connect(m_state, &CurrentStateBox::SpeedDown, this, &QsoPage::SpeedDownRequested);
    connect(m_entry->BandSelector(), &QComboBox::currentIndexChanged, this, &QsoPage::OnBandChanged);
    connect(m_entry->ModeSelector(), &QComboBox::currentIndexChanged, this, &QsoPage::OnModeChanged);
    connect(m_entry, &QsoEntryBox::LogChanged, this, &QsoPage::OnLogChanged);
    connect(m_entry, &QsoEntryBox::SentFillNeeded, this, &QsoPage::FillSent);
    connect(m_entry, &QsoEntryBox::BandTyped, this, &QsoPage::SelectBand);
    connect(m_entry, &QsoEntryBox::ModeTyped, this, &QsoPage::SelectMode);
    connect(m_entry, &QsoEntryBox::CallChanged, this, &QsoPage::OnCallChanged);
    connect(m_entry, &QsoEntryBox::SelectionChanged, m_logView->Model(), &LogGridModel::SetSelectedQso);
    connect(m_logView, &LogGridView::QsoClicked, m_entry, &QsoEntryBox::SelectQso);
    connect(m_partial, &PartialCallList::EntryClicked, this, [this](const QString& entry) {
        m_entry->CallField()->setText(entry);
        m_entry->CallField()->setFocus();
    });
    // As a selection and a double click in the log grid.
    connect(m_callCheck, &CallCheckGrid::QsoSelected, m_entry, &QsoEntryBox::SelectQso);
    connect(m_callCheck, &CallCheckGrid::DoubleClicked, this, [this] {
        if (!m_entry->StartModification())
            m_logView->viewport()->update();
    });
    connect(m_logView, &LogGridView::QsoDoubleClicked, this, [this] {
        if (!m_entry->StartModification())
            m_logView->viewport()->update();
    });
}

QString QsoPage::LogCaption() const
{
    return m_logBox->title();
}

QString QsoPage::ScoreCaption() const
{
    return m_statistics->title();
}

void QsoPage::BuildBoards()
{
    const MarkLists& marks = m_session.Log().Marks();
    auto twoGrids = [&](QSize cell, BoardGrid*& first, BoardGrid*& second) {
        auto* page = new QWidget(m_tabs);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(2, 2, 2, 2);
        first = new BoardGrid(marks, cell, QPoint(7, 1), 9, page);
        second = new BoardGrid(marks, cell, QPoint(7, 1), 9, page);
        column->addWidget(first);
        column->addWidget(second);
        column->addStretch();
        return page;
    };
    QWidget* ea = twoGrids(QSize(22, 13), m_eaFirst, m_eaSecond);
    MultiplierBoards::SetupEaBoard(*m_eaFirst->Board(), *m_eaSecond->Board());
    QWidget* usa = twoGrids(QSize(21, 13), m_usaFirst, m_usaSecond);
    MultiplierBoards::SetupUsaBoard(*m_usaFirst->Board(), *m_usaSecond->Board());
    for (BoardGrid* grid : {m_eaFirst, m_eaSecond, m_usaFirst, m_usaSecond})
        grid->FitToGrid(true);

    auto* countryPage = new QWidget(m_tabs);
    auto* countryLayout = new QVBoxLayout(countryPage);
    countryLayout->setContentsMargins(2, 2, 2, 2);
    m_country = new BoardGrid(marks, QSize(40, 16), QPoint(16, 2), 11, countryPage);
    MultiplierBoards::SetupCountryBoard(*m_country->Board(), {}, false);
    m_country->FitToGrid(false);
    countryLayout->addWidget(m_country);
    countryLayout->addStretch();

    auto* mapPage = new QWidget(m_tabs);
    auto* mapLayout = new QHBoxLayout(mapPage);
    mapLayout->setContentsMargins(2, 2, 2, 2);
    m_map = new VushfMap(mapPage);
    m_mapButton = new QToolButton(mapPage);
    m_mapButton->setObjectName(QStringLiteral("mapPictureButton"));
    m_mapButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_mapButton->setToolTip(QStringLiteral("Guardar mapa"));
    m_mapButton->setFocusPolicy(Qt::NoFocus);
    mapLayout->addWidget(m_map, 0, Qt::AlignTop);
    mapLayout->addWidget(m_mapButton, 0, Qt::AlignTop);
    mapLayout->addStretch();
    connect(m_mapButton, &QToolButton::clicked, this, &QsoPage::SaveMapPicture);

    m_tabs->addTab(ea, QStringLiteral("Mult. &EA"));
    m_tabs->addTab(countryPage, QStringLiteral("&Mult. DXCC"));
    m_tabs->addTab(usa, QStringLiteral("Mult. U&SA y Canadá"));
    m_tabs->addTab(mapPage, QStringLiteral("Mult. &V-U-SHF"));
}

void QsoPage::SetupCountryBoard()
{
    QStringList prefixes;
    if (m_countries)
        m_countries->GetEntityPrefixes(prefixes);
    MultiplierBoards::SetupCountryBoard(*m_country->Board(), prefixes, m_session.IsOpen() && m_session.UsesLocator());
    m_country->FitToGrid(false);
    const bool starred = m_session.IsOpen() && m_session.Rules()->CountsStarredEntities() != 0;
    m_tabs->setTabText(CountryBoardTab, starred ? QStringLiteral("&Mult. EADX") : QStringLiteral("&Mult. DXCC"));
}

void QsoPage::RefreshActiveBoard()
{
    switch (m_tabs->currentIndex()) {
    case EaBoardTab:
        m_eaFirst->Board()->Refresh();
        m_eaSecond->Board()->Refresh();
        break;
    case CountryBoardTab:
        m_country->Board()->Refresh();
        break;
    case UsaBoardTab:
        m_usaFirst->Board()->Refresh();
        m_usaSecond->Board()->Refresh();
        break;
    case MapTab:
        DrawWorkedSquares();
        break;
    default:
        break;
    }
}

void QsoPage::DrawWorkedSquares()
{
    QStringList squares;
    if (m_session.IsOpen() && m_session.UsesLocator() && m_tabs->currentIndex() == MapTab) {
        const int band = MarkLists::BandIndex(m_entry->BandSelector()->currentText());
        const QSet<QString>& worked = m_session.Log().Marks().FirstMults(band);
        squares = QStringList(worked.begin(), worked.end());
        squares.sort();
    }
    m_map->SetSquares(squares);
}

void QsoPage::SaveMapPicture()
{
    if (!m_session.IsOpen()) {
        m_dialogs.Message(QStringLiteral("No hay ningun concurso seleccionado."));
        return;
    }
    if (!m_session.UsesLocator()) {
        m_dialogs.Message(QStringLiteral("Este concurso no trabaja con locators."));
        return;
    }
    const LogGrid& grid = m_session.Log().Grid();
    if (grid.QsoCount() == 0) {
        m_dialogs.Message(QStringLiteral("No hay contactos en el log."));
        return;
    }
    const QString path = SaveFileChoice::Choose(m_dialogs, QStringLiteral("Guardar mapa"), QString(), QString(),
                                                {QStringLiteral("*.jpg")}, QStringLiteral("jpg"));
    if (path.isEmpty())
        return;
    const QString band = m_entry->BandSelector()->currentText();
    QString caption = m_session.Rules()->GetContestId() + u' ' + grid.At(LogGrid::DateColumn, 1).left(4)
                      + QStringLiteral(" - ") + m_session.Settings().callsign + QStringLiteral(" - ") + band;
    m_dialogs.InputText(QStringLiteral("Tarvox"), QStringLiteral("Introduzca el texto para el mapa:"), caption);
    const QSet<QString>& worked = m_session.Log().Marks().FirstMults(MarkLists::BandIndex(band));
    QStringList squares(worked.begin(), worked.end());
    squares.sort();
    const QImage picture = MapPicture::Draw(squares, m_session.Header().station, u' ' + caption + u' ');
    QImageWriter writer(path, "jpg");
    writer.setQuality(75);
    if (picture.isNull() || !writer.write(picture))
        m_dialogs.Message(writer.errorString(), IDialogs::Icon::Error);
}

void QsoPage::OnLowerTabChange()
{
    const int index = m_tabs->currentIndex();
    const bool narrow = index == LogTab || index == MapTab;
    m_tabs->setFixedWidth(narrow ? NarrowTabsWidth : WideTabsWidth);
    m_besideTabs->setVisible(narrow);
    DrawWorkedSquares();
}

void QsoPage::AddConsoleTab(QWidget* console)
{
    m_console = console;
    const int index = m_tabs->addTab(console, QStringLiteral("Consola digi&tal"));
    m_tabs->setTabVisible(index, false);
    // A hidden tab keeps its accelerator: disabled, Alt-T cannot reach it.
    m_tabs->setTabEnabled(index, false);
}

void QsoPage::ShowConsoleTab(bool show)
{
    const int index = m_console ? m_tabs->indexOf(m_console) : -1;
    if (index < 0)
        return;
    if (!show && m_tabs->currentIndex() == index)
        m_tabs->setCurrentIndex(LogTab);
    m_tabs->setTabEnabled(index, show);
    m_tabs->setTabVisible(index, show);
}

void QsoPage::SetReferenceData(const TDXCC& countries, TMasterCallDB& master, const QStringList& ownStation)
{
    m_countries = &countries;
    m_master = &master;
    m_ownStation = &ownStation;
}

void QsoPage::ShowChoice(const QString& band, const QString& mode)
{
    m_entry->ContestChanged();
    m_callCheck->SetBands(m_session.Log().Bands());
    m_logView->Refresh();
    m_statistics->Show(m_session.Log().Statistics());
    SelectBand(band);
    m_state->SetMode(mode);
    m_entry->SetOperatingBandMode(m_state->Band(), mode);
}

void QsoPage::ContestOpened(const QString& band)
{
    m_entry->ContestChanged();
    m_callCheck->SetBands(m_session.Log().Bands());
    SetupCountryBoard();
    m_logView->Refresh();
    // The score caption is for the contest's own band, so the band goes first.
    SelectBand(band);
    RefreshStatistics();
    const LogGrid& grid = m_session.Log().Grid();
    const QStringList& modes = m_session.Log().Modes();
    const QString lastMode = grid.QsoCount() > 0 ? grid.At(LogGrid::ModeColumn, grid.QsoCount()) : QString();
    SelectMode(modes.contains(lastMode) ? lastMode : modes.value(0));
    m_entry->StartRealTimeEntry();
    DrawWorkedSquares();
    emit ContestShown();
}

void QsoPage::ContestClosed()
{
    m_entry->EndModification();
    m_entry->ContestChanged();
    m_entry->CallField()->clear();
    m_entry->SentField()->clear();
    m_entry->ReceivedField()->clear();
    m_entry->LocatorField()->clear();
    m_logView->Refresh();
    m_statistics->Show(m_session.Log().Statistics());
    m_statistics->setTitle(QStringLiteral("Estadísticas:"));
    m_logBox->setTitle(QStringLiteral("Log: "));
    m_entry->ShowEntryLayout();
    DrawWorkedSquares();
    RefreshActiveBoard();
    // The status bar's mode, port and speed were those of the contest just closed.
    emit ModeShown(m_state->Mode());
    emit ContestShown();
}

void QsoPage::SelectBand(const QString& band)
{
    QComboBox* selector = m_entry->BandSelector();
    const int index = selector->findText(band);
    if (index == selector->currentIndex())
        OnBandChanged();
    else
        selector->setCurrentIndex(index);
}

void QsoPage::SelectMode(const QString& mode)
{
    QComboBox* selector = m_entry->ModeSelector();
    const int index = selector->findText(mode);
    if (index == selector->currentIndex())
        OnModeChanged();
    else
        selector->setCurrentIndex(index);
}

void QsoPage::OnBandChanged()
{
    const QString band = m_entry->BandSelector()->currentText();
    m_state->SetBand(band);
    m_entry->SetOperatingBandMode(band, m_state->Mode());
    emit BandShown(band);
    OnCallChanged(m_entry->CallField()->text());
    if (!m_session.IsOpen())
        return;
    if (!m_entry->IsModifying())
        FillSent();
    RefreshLogCaption();
}

void QsoPage::OnModeChanged()
{
    const QString mode = m_entry->ModeSelector()->currentText();
    m_state->SetMode(mode);
    m_entry->SetOperatingBandMode(m_state->Band(), mode);
    emit ModeShown(mode);
    if (m_session.IsOpen() && !m_entry->IsModifying())
        FillSent();
}

void QsoPage::BandUp()
{
    if (!m_session.IsOpen() || m_session.Log().Bands().isEmpty())
        return;
    FollowBand(BandMode::BandUp(m_session.Log().Bands(), m_state->Band()));
}

void QsoPage::FollowBand(const QString& band)
{
    if (!m_session.IsOpen())
        return;
    SelectBand(band);
    OnLowerTabChange();
    m_statistics->setTitle(m_session.Rules()->GetScoreText(m_session.Log().Statistics(), m_state->Band()));
}

void QsoPage::BandDown()
{
    if (!m_session.IsOpen() || m_session.Log().Bands().isEmpty())
        return;
    FollowBand(BandMode::BandDown(m_session.Log().Bands(), m_state->Band()));
}

void QsoPage::NextMode()
{
    if (!m_session.IsOpen() || m_session.Log().Modes().isEmpty())
        return;
    SelectMode(BandMode::NextMode(m_session.Log().Modes(), m_state->Mode()));
}

void QsoPage::FillSent()
{
    if (!m_session.IsOpen())
        return;
    m_entry->SetSent(m_session.Rules()->GetSentExchange(m_entry->BandSelector()->currentText(),
                                                        m_entry->ModeSelector()->currentText(),
                                                        m_session.Log().Grid()));
}

void QsoPage::Tick()
{
    m_state->SetRate(m_rate.Text(m_clock.NowUtc()));
}

void QsoPage::OnLogChanged(bool appended, int row)
{
    m_logView->Refresh(appended ? 0 : row);
    RefreshStatistics();
    RefreshActiveBoard();
    if (appended && m_rate.Record(m_clock.NowUtc()))
        Tick();
    RefreshLogCaption();
}

void QsoPage::RefreshStatistics()
{
    m_statistics->Show(m_session.Log().Statistics());
    if (m_session.IsOpen())
        m_statistics->setTitle(
            m_session.Rules()->GetScoreText(m_session.Log().Statistics(), m_entry->BandSelector()->currentText()));
}

void QsoPage::RefreshLogCaption()
{
    if (m_session.IsOpen())
        m_logBox->setTitle(QStringLiteral("Log: ")
                           + m_session.Rules()->GetLogCaption(m_session.Log().Grid(), m_state->Band()));
}

void QsoPage::OnCallChanged(const QString& call)
{
    const LogGrid& grid = m_session.Log().Grid();
    const MarkLists& marks = m_session.Log().Marks();
    if (m_countries) {
        static const QStringList noStation;
        CallCheck::FillStationLines(call, *m_countries, m_ownStation ? *m_ownStation : noStation, m_stationLines);
        m_stationInfo->Show(m_stationLines);
    }
    CallCheck::FillPartialList(call, grid, m_master, m_partialBuffer);
    m_partial->Model()->SetEntries(m_partialBuffer);
    CallCheck::FillCheckGrid(MarkLists::BaseCall(call), grid, marks, m_callCheck->Model()->Bands(), m_cellBuffer,
                             m_carried);
    m_callCheck->Model()->SetCells(m_cellBuffer);
    m_entry->ApplyCallCheck(m_carried);
    // Entries keep their text but may change colour (a band change, a QSO logged).
    m_partial->viewport()->update();

    const bool duplicate = m_session.IsOpen()
                           && m_session.Log().IsDuplicate(call, m_entry->BandSelector()->currentText());
    if (duplicate == m_duplicateShown)
        return;
    // A palette, not a style sheet: this runs on every keystroke and a style sheet
    // restyles the button each time.
    m_duplicateShown = duplicate;
    QPushButton* add = m_entry->AddButton();
    add->setText(duplicate ? QStringLiteral("DUPLICADO") : QStringLiteral("Añadir"));
    QPalette palette = add->palette();
    palette.setColor(QPalette::ButtonText, duplicate ? QColor(Qt::red) : QColor(Qt::black));
    add->setPalette(palette);
    QFont font = add->font();
    font.setBold(duplicate);
    add->setFont(font);
}
