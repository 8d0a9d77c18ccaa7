/*
 * Presents the colour notepad to assistive tools as a window whose children are its painted tiles.
 * Each child is a small Tile interface created the first time child() asks for it. The Tile is
 * registered with QAccessible, and its id is cached in m_tiles; the destructor deletes the ones
 * that were made. A tile holds only its owner and an index and asks the notepad for its name, mark
 * and place on every call, so nothing has to be refreshed when a mark changes.
 */
#include "board/NotepadAccessible.h"

#include "board/ColourWindow.h"

namespace korvi {

// One painted tile. It has no widget of its own: everything is asked of the notepad.
class NotepadAccessible::Tile : public QAccessibleInterface
{
public:
    // The owner must outlive the tile; the owner's destructor deletes every tile it registered.
    Tile(const NotepadAccessible* owner, int index) : m_owner(owner), m_index(index) {}

    bool isValid() const override { return m_owner->isValid(); }
    // No QObject stands behind a tile, so Qt knows it only by its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_owner->window(); }
    // parent() hands back a non-const pointer while the tile keeps a const owner, hence the cast.
    QAccessibleInterface* parent() const override { return const_cast<NotepadAccessible*>(m_owner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // The check box role lets the checked and mixed states below carry the tile's mark.
    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QString text(QAccessible::Text t) const override
    {
        const ColourWindow* w = m_owner->notepad();
        // Read from the notepad on every call, so the text follows the tile as it is now.
        if (t == QAccessible::Name) return w->tileName(m_index);
        if (t == QAccessible::Description) return w->tileDescription(m_index);
        return {};
    }

    QAccessible::State state() const override
    {
        const ColourWindow* w = m_owner->notepad();
        QAccessible::State s;
        s.checkable = true;
        s.invisible = !w->isVisible();
        const int mark = w->mark(m_index);
        // Any mark other than NoMark checks the box; NotInRow also sets the mixed state, and an
        // unmarked tile stays unchecked.
        s.checked = mark != ColourWindow::NoMark;
        s.checkStateMixed = mark == ColourWindow::NotInRow;
        return s;
    }

    QRect rect() const override
    {
        const ColourWindow* w = m_owner->notepad();
        const QRect tile = ColourWindow::tileRect(m_index);
        // tileRect is in notepad coordinates and accessibility wants the screen: a tile at (10,
        // 20) in a notepad placed at (300, 200) on the screen gives (310, 220), with the same
        // size.
        return QRect(w->mapToGlobal(tile.topLeft()), tile.size());
    }

private:
    const NotepadAccessible* m_owner;
    int m_index;
};

NotepadAccessible::NotepadAccessible(ColourWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

NotepadAccessible::~NotepadAccessible()
{
    // A zero id is a slot never asked for; only the other slots hold registered interfaces.
    for (QAccessible::Id id : m_tiles)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

ColourWindow* NotepadAccessible::notepad() const
{
    // The constructor only takes a ColourWindow, so the cast back holds.
    return static_cast<ColourWindow*>(widget());
}

int NotepadAccessible::childCount() const
{
    // m_tiles has nine slots, so kTileCount must stay at most nine for the indexing in child() and
    // indexOfChild().
    return ColourWindow::kTileCount;
}

QAccessibleInterface* NotepadAccessible::child(int index) const
{
    if (index < 0 || index >= ColourWindow::kTileCount) return nullptr;
    // A reference into the mutable cache, so a new id is stored in place.
    QAccessible::Id& id = m_tiles[static_cast<std::size_t>(index)];
    // The tile is made on first request and its id kept, so later calls return the same interface.
    if (!id) id = QAccessible::registerAccessibleInterface(new Tile(this, index));
    return QAccessible::accessibleInterface(id);
}

int NotepadAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < ColourWindow::kTileCount; ++i) {
        const QAccessible::Id id = m_tiles[static_cast<std::size_t>(i)];
        // Only slots already created are compared; a tile never asked for cannot be the one passed
        // in.
        if (id && QAccessible::accessibleInterface(id) == child) return i;
    }
    return -1;
}

QAccessibleInterface* NotepadAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates; they are mapped into the notepad to be tested against
    // tileRect.
    const QPoint local = notepad()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < ColourWindow::kTileCount; ++i)
        if (ColourWindow::tileRect(i).contains(local)) return child(i);
    // Points between tiles or outside them have no child.
    return nullptr;
}

} // namespace korvi
