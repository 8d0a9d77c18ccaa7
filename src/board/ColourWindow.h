#pragma once

#include "rules/Texts.h"

#include <QString>
#include <QWidget>
#include <array>

class QPainter;

namespace korvi {

// The player's notepad (FrmCouleur): a narrow column of the nine colours, each of which the
// player can mark by clicking -- a green circle for "in the hidden row", a red cross for "not
// in it". Nothing in the game reads the marks. The window is shown beside the board in use and
// hidden again by the show-colours command; its title comes from the language tables
// ("Couleurs" / "Colors") through setWindowTitle().
class ColourWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTileCount = 9;

    // Mark states, kept with the numbers the tiles' tags use.
    enum Mark { NoMark = 0, InRow = 1, NotInRow = 2 };

    // The shown state is remembered as the caption of the (never displayed) show-colours entry.
    static inline const QString kShowCaption = uiText(TextId::ColourShowCaption, Language::French); // hidden now
    static inline const QString kHideCaption = uiText(TextId::ColourHideCaption, Language::French); // shown now

    explicit ColourWindow(QWidget* parent = nullptr);

    // Click on tile `index` (0..8): no mark -> circle -> cross -> no mark. Other indices are ignored.
    void COULEURS_Click(int index);
    int mark(int index) const; // 0 none, 1 circle, 2 cross; 0 for an index out of range

    // Shows the window left of `board`'s frame, centred on it vertically, or hides it when it is
    // shown. The position is worked out afresh at each showing, so it follows a board that moved.
    void menu_showcolor_Click(const QWidget* board);
    QString showColorCaption() const { return m_showColorCaption; }

    // Where tile `index` lies in the window (client pixels).
    static QRect tileRect(int index);

    // The language of the tiles' accessible texts and of the keys' tool tip.
    void setLanguage(Language language);
    Language language() const { return m_language; }
    // What a screen reader says of a tile: its key and colour, and its mark.
    QString tileName(int index) const;
    QString tileDescription(int index) const;

signals:
    // N or Escape hid the window: the keys go back to the board.
    void keyboardClosed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int tileAt(QPoint pos) const;
    void buildKeys();
    void paintKeyDigits(QPainter& p) const;
    void closeFromKeyboard();

    std::array<int, kTileCount> m_marks{};
    QString m_showColorCaption = kShowCaption;
    int m_pressedTile = -1;
    Language m_language = Language::French;
};

} // namespace korvi
