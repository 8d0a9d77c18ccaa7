// The random draws of a board: the hidden row and the pool's shuffle.
#include "rules/BoardModel.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace korvi {

namespace {

// The lower edges of the bands of colours 2..9, as decimal numbers (not ninths).
constexpr std::array<double, 8> kBandEdges{0.111111, 0.222222, 0.333333, 0.444444,
                                           0.555555, 0.666666, 0.777777, 0.888888};
constexpr double kBeginnerShift = 0.111112;

} // namespace

int BoardModel::bandColour(double r)
{
    if (r < kBandEdges[0])
        return kEmptyColour;
    for (std::size_t i = 0; i < kBandEdges.size(); ++i) {
        const double upper = i + 1 < kBandEdges.size() ? kBandEdges[i + 1] : 1.0;
        if (kBandEdges[i] < r && r < upper)
            return static_cast<int>(i) + 2;
    }
    return kNoColour; // on an edge, or 1 and above
}

bool BoardModel::sameColourAsOtherHidden(int column, int colour) const
{
    for (int d = 0; d < kColumns; ++d) {
        if (d != column && m_hidden[d].colour == colour)
            return true;
    }
    return false;
}

void BoardModel::TrouveCombin()
{
    ChangeScope scope(*this);
    const Level level = m_settings.level();

    for (int c = 0; c < kColumns; ++c) {
        for (;;) {
            double r = m_random.next();
            if (level == Level::Beginner)
                r += kBeginnerShift; // colour 1 is out of reach
            const int colour = bandColour(r);
            // A number in no band is drawn again, so every peg gets a colour of its level.
            if (colour == kNoColour)
                continue;
            m_hidden[c].colour = colour;
            // The later columns still show the previous row, and that counts too.
            if (level != Level::Expert && sameColourAsOtherHidden(c, colour))
                continue;
            break;
        }
    }
}

int BoardModel::shuffleColour(float r)
{
    const int k = static_cast<int>(std::floor(static_cast<double>(r) * 8.0 - 0.000001)) + 2;
    return std::clamp(k, kEmptyColour, kColourCount);
}

void BoardModel::Melanger()
{
    ChangeScope scope(*this);
    // Every peg has its own draw; the pool keeps no count per colour.
    for (Peg& p : m_pool) {
        p.colour = shuffleColour(m_random.next());
        p.tag = Tag::Pool;
    }
}

} // namespace korvi
