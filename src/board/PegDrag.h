#pragma once

#include "rules/Peg.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QMimeData;
class QWidget;

namespace korvi {

// The private format of a dragged peg. The data names the source peg, the board it belongs to
// and this process: a board's address alone could be the same in another Korvi, whose pegs
// must never be taken for ours.
inline const QString kPegMimeType = QStringLiteral("application/x-korvi-peg");

// Drawn once per process, at random.
QByteArray pegProcessToken();

QMimeData* makePegMimeData(PegRef source, const void* board);
std::optional<PegRef> pegFromMimeData(const QMimeData* data, const void* board);

// Starts the drag of a peg from `source` (a hole or a pool peg) and returns when it ends. The
// pointer shows the colour being dragged. Under the offscreen platform this returns at once.
void startPegDrag(QWidget* source, PegRef ref, int colour, const void* board);

} // namespace korvi
