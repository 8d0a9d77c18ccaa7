// Moving pegs: drops on holes and on the pool, drags over holes and the copy of the previous line.
#include "rules/BoardModel.h"

namespace korvi {

bool BoardModel::validRef(PegRef ref) const
{
    if (ref.kind == PegRef::Kind::Pool)
        return ref.index >= 0 && ref.index < poolSize();
    return ref.index >= 0 && ref.index <= kSpareHole;
}

Peg& BoardModel::pegRef(PegRef ref)
{
    return ref.kind == PegRef::Kind::Pool ? m_pool.at(ref.index) : m_holes.at(ref.index);
}

const Peg& BoardModel::peg(PegRef ref) const
{
    return ref.kind == PegRef::Kind::Pool ? m_pool.at(ref.index) : m_holes.at(ref.index);
}

void BoardModel::Verif(PegRef)
{
    // Its one job was a drag icon per peg; the drag picture is now taken from the peg's colour
    // when the drag starts, so nothing is left to refresh. The game's procedures still call it
    // where a drag has touched a peg.
}

void BoardModel::Pioche_DragDrop(int index, PegRef source)
{
    if (index < 0 || index >= poolSize() || !validRef(source))
        return;
    ChangeScope scope(*this);
    const PegRef target = PegRef::pool(index);
    Peg& s = pegRef(source);

    // A peg taken off an open hole leaves it empty; the pool peg under it stays as it is.
    if (s.tag != Tag::Locked && s.tag != Tag::Pool) {
        s.colour = kEmptyColour;
        return;
    }
    // Two pool pegs swap their colours (a peg dropped on itself is swapped with itself).
    if (s.tag != Tag::Locked) {
        Peg& p = pegRef(target);
        Peg& spare = m_holes[kSpareHole];
        spare.colour = p.colour;
        p.colour = s.colour;
        s.colour = spare.colour;
    }
    Verif(target);
    Verif(source);
}

void BoardModel::Pions_DragDrop(int index, PegRef source)
{
    if (index < 0 || index >= kHoles || !validRef(source))
        return;
    ChangeScope scope(*this);
    const PegRef target = PegRef::hole(index);
    Peg& t = m_holes[index];
    Peg& s = pegRef(source);
    const bool targetOpen = t.tag != Tag::Locked;

    // A peg of a validated line or of the pool is copied; the source keeps its peg.
    if (targetOpen && (s.tag == Tag::Locked || s.tag == Tag::Pool)) {
        t.colour = s.colour;
        return;
    }
    // An open hole's peg moves to an empty hole or swaps with the peg already there.
    if (s.tag != Tag::Locked && targetOpen) {
        Peg& spare = m_holes[kSpareHole];
        spare.colour = t.colour;
        t.colour = s.colour;
        s.colour = spare.colour;
    }
    Verif(source);
    Verif(target);
}

void BoardModel::Pions_DragOver(int index)
{
    if (index < 0 || index >= kHoles)
        return;
    Verif(PegRef::hole(index));
}

void BoardModel::Form_DragOver()
{
    ChangeScope scope(*this, !m_clock.started);
    m_clock.started = true;
}

void BoardModel::menu_samecolor()
{
    const int b = m_debutLigne;
    // Line 1 has no line below; its popup offers nothing to copy.
    if (b < kColumns || b + kColumns > kHoles)
        return;
    ChangeScope scope(*this);
    for (int i = 0; i < kColumns; ++i)
        m_holes[b + i].colour = m_holes[b + i - kColumns].colour;
}

void BoardModel::placeColour(int index, int colour)
{
    if (index < 0 || index >= kHoles || colour < kEmptyColour || colour > kColourCount) return;
    Peg& t = m_holes[index];
    if (t.tag == Tag::Locked) return;
    ChangeScope scope(*this);
    t.colour = colour;
}

PopupMenu BoardModel::popupMenu() const
{
    if (m_lineLabel.isEnded() || m_lineLabel == LineLabel::running(1))
        return PopupMenu::Impossible;
    return PopupMenu::SameColour;
}

} // namespace korvi
