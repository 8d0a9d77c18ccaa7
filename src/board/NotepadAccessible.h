#pragma once

#include <QAccessibleWidget>
#include <array>

namespace korvi {

class ColourWindow;

// The notepad as a screen reader sees it: a window of nine check boxes, one per painted tile,
// checked for "in the hidden row" and half-checked for "not in it".
class NotepadAccessible : public QAccessibleWidget
{
public:
    explicit NotepadAccessible(ColourWindow* window);
    ~NotepadAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    ColourWindow* notepad() const;

private:
    class Tile;
    mutable std::array<QAccessible::Id, 9> m_tiles{};
};

} // namespace korvi
