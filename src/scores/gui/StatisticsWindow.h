#pragma once

#include "rules/LiveSettings.h"
#include "scores/GameHistory.h"
#include "scores/GameStatistics.h"
#include "scores/gui/YesNoQuestion.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QPushButton;
class QTabWidget;

namespace korvi {

class StatisticsPage;

// The statistics window: one tab a level with the figures drawn from the history, and the
// history's two tools, Clear (moves the file aside after a confirmation) and Export (CSV).
// The history is read each time the window is opened, so it is always the file's own account.
// A dialog that does not block the board: Escape or Enter close it.
class StatisticsWindow : public QDialog
{
    Q_OBJECT
public:
    // Where the CSV goes: the chosen file's path, empty when the player cancelled.
    using SaveFileChoice = std::function<QString(QWidget* parent, const QString& title,
                                                 const QString& suggested, const QString& filter)>;

    explicit StatisticsWindow(GameHistory history = GameHistory(), QWidget* parent = nullptr);

    void setLanguage(Language language);
    Language language() const { return m_language; }

    // Reads the history and shows the window, in front of the others when it is already open, at
    // the tab of `level` when one is given.
    void openWindow(std::optional<Level> level = std::nullopt);
    // Reads the history again and shows its figures.
    void reload();
    void clearHistory();  // after a Yes/No question whose default is No
    void exportHistory(); // to a file the player chooses

    // A failure the player must hear of (the history kept, the file not written).
    using Notice = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    // Tests answer in the player's place.
    void setAsking(YesNoQuestion asking) { m_asking = std::move(asking); }
    void setNotice(Notice notice) { m_notice = std::move(notice); }
    void setSaveFileChoice(SaveFileChoice choice) { m_saveFile = std::move(choice); }

    const GameHistory& history() const { return m_history; }
    const GameStatistics& statistics() const { return m_statistics; }
    StatisticsPage* page(Level level) const { return m_pages.at(std::size_t(level)); }
    QTabWidget* tabs() const { return m_tabs; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* closeButton() const { return m_close; }

private:
    void showTexts();

    GameHistory m_history;
    std::vector<GameRecord> m_games;
    GameStatistics m_statistics;
    Language m_language = Language::French;
    YesNoQuestion m_asking;
    SaveFileChoice m_saveFile;
    Notice m_notice;

    QTabWidget* m_tabs = nullptr;
    std::array<StatisticsPage*, 3> m_pages{};
    QPushButton* m_clear = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace korvi
