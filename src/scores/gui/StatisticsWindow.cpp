/*
 * Builds the statistics dialog: one StatisticsPage tab per level, plus Clear, Export and Close
 * buttons. Every figure comes from reload, which reads the history file into m_games, rebuilds
 * m_statistics from those records and repaints through showTexts. openWindow, clearHistory and
 * exportHistory all go through reload, so what is shown or exported matches the file at that
 * moment. The question, the file chooser and the warning are held as function values that the
 * setters can replace.
 */
#include "scores/gui/StatisticsWindow.h"

#include "rules/Texts.h"
#include "scores/HistoryCsv.h"
#include "scores/gui/StatisticsPage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korvi {

namespace {

// The tab order, and the order showTexts walks; page(level) indexes m_pages by the enum's value,
// so each level must fit one of the three slots.
constexpr std::array kLevels{Level::Beginner, Level::Normal, Level::Expert};

TextId levelName(Level level)
{
    switch (level) {
    case Level::Beginner:
        return TextId::LevelBeginner;
    case Level::Normal:
        return TextId::LevelNormal;
    case Level::Expert:
        return TextId::LevelExpert;
    }
    // Reached only for a value outside the three cases, which then gets the Normal name.
    return TextId::LevelNormal;
}

QString chooseWithDialog(QWidget* parent, const QString& title, const QString& suggested,
                         const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

void warnWithBox(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text);
}

} // namespace

StatisticsWindow::StatisticsWindow(GameHistory history, QWidget* parent)
    : QDialog(parent), m_history(std::move(history)),
      m_asking([](QWidget* p, const QString& title, const QString& question) {
          // Passing false makes No the default, so pressing Enter alone never clears the history.
          return askYesNo(p, title, question, false);
      }),
      m_saveFile(chooseWithDialog), m_notice(warnWithBox)
{
    setObjectName(QStringLiteral("FrmStatistics"));
    m_tabs = new QTabWidget(this);
    // Tabs start with empty labels; showTexts names them in the current language.
    for (Level level : kLevels) {
        auto* page = new StatisticsPage(m_tabs);
        m_pages[std::size_t(level)] = page;
        m_tabs->addTab(page, QString());
    }
    m_clear = new QPushButton(this);
    m_export = new QPushButton(this);
    m_close = new QPushButton(this);
    connect(m_clear, &QPushButton::clicked, this, &StatisticsWindow::clearHistory);
    connect(m_export, &QPushButton::clicked, this, &StatisticsWindow::exportHistory);
    // Close rejects the dialog, the same way Escape does.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addWidget(m_export);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    m_close->setDefault(true);

    // m_statistics is still default-built here, so the pages hold no figures until the first
    // reload.
    showTexts();
}

void StatisticsWindow::setLanguage(Language language)
{
    m_language = language;
    showTexts();
}

void StatisticsWindow::showTexts()
{
    setWindowTitle(uiText(TextId::StatsTitle, m_language));
    for (Level level : kLevels) {
        // The tab is found by its widget rather than by assuming that its index equals the level's
        // value.
        const int tab = m_tabs->indexOf(page(level));
        m_tabs->setTabText(tab, uiText(levelName(level), m_language));
        page(level)->showFigures(m_statistics.level(level), m_language);
    }
    m_clear->setText(uiText(TextId::StatsClear, m_language));
    m_export->setText(uiText(TextId::StatsExport, m_language));
    m_close->setText(uiText(TextId::StatsClose, m_language));
}

void StatisticsWindow::reload()
{
    // The records are kept as well as the figures, so an export writes exactly the games the
    // figures were drawn from.
    m_games = m_history.read().games;
    m_statistics = GameStatistics(m_games);
    showTexts();
}

void StatisticsWindow::openWindow(std::optional<Level> level)
{
    reload();
    // Without a level, whichever tab was current last time stays current.
    if (level) m_tabs->setCurrentWidget(page(*level));
    show();
    raise();
    activateWindow();
}

void StatisticsWindow::clearHistory()
{
    if (!m_asking(this, uiText(TextId::ConfirmationTitle, m_language),
                  uiText(TextId::StatsClearQuestion, m_language)))
        return;
    // No file is an empty history already; a file that stays where it was must not look cleared.
    if (QFileInfo(m_history.path()).isFile() && !m_history.moveAside())
        m_notice(this, uiText(TextId::StatsTitle, m_language), uiText(TextId::StatsClearFailed, m_language));
    // Reloads whether or not the move succeeded: after a move the history reads as empty, and
    // after a failure the figures still show the file that stayed.
    reload();
}

void StatisticsWindow::exportHistory()
{
    const QString suggested = QDir::home().filePath(uiText(TextId::StatsExportName, m_language));
    const QString path = m_saveFile(this, uiText(TextId::StatsExportTitle, m_language), suggested,
                                    uiText(TextId::StatsExportFilter, m_language));
    // An empty path means the player cancelled, so nothing is read or written.
    if (path.isEmpty()) return;
    // What the file holds now, which may be more than the window showed when it was opened.
    reload();
    // On failure the message names the target path with the platform's own separators.
    if (!HistoryCsv::write(path, m_games))
        m_notice(this, uiText(TextId::StatsExportTitle, m_language),
                 uiText(TextId::StatsExportFailed, m_language).arg(QDir::toNativeSeparators(path)));
}

} // namespace korvi
