/*
 * Builds and reads the data of a dragged peg and runs the drag itself. The data is one line,
 * "token kind index". The token joins a random id drawn once for this process with the board's
 * address in hex. Reading refuses any other token, so a peg dragged from another board or another
 * process is never taken.
 */
#include "board/PegDrag.h"

#include "board/Artwork.h"

#include <QDrag>
#include <QMimeData>
#include <QUuid>
#include <QWidget>

namespace korvi {

namespace {

QByteArray ownerToken(const void* board)
{
    // For a board at address 0x1f40 the token ends in ":1f40".
    return pegProcessToken() + ':' + QByteArray::number(reinterpret_cast<quintptr>(board), 16);
}

} // namespace

QByteArray pegProcessToken()
{
    // A static local is created on the first call and stays the same for the life of the process.
    static const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    return token;
}

QMimeData* makePegMimeData(PegRef source, const void* board)
{
    const QByteArray kind = source.kind == PegRef::Kind::Hole ? "hole" : "pool";
    auto* data = new QMimeData;
    data->setData(kPegMimeType, ownerToken(board) + ' ' + kind + ' ' + QByteArray::number(source.index));
    return data;
}

std::optional<PegRef> pegFromMimeData(const QMimeData* data, const void* board)
{
    if (!data || !data->hasFormat(kPegMimeType)) return std::nullopt;
    const QList<QByteArray> parts = data->data(kPegMimeType).split(' ');
    // The token holds no spaces, so a valid line splits into exactly three parts.
    if (parts.size() != 3 || parts[0] != ownerToken(board)) return std::nullopt;
    bool ok = false;
    const int index = parts[2].toInt(&ok);
    if (!ok || index < 0) return std::nullopt;
    // Hole indexes are bounded here by kHoles; pool indexes are left for the caller to bound.
    if (parts[1] == "hole" && index < kHoles) return PegRef::hole(index);
    if (parts[1] == "pool") return PegRef::pool(index);
    return std::nullopt;
}

void startPegDrag(QWidget* source, PegRef ref, int colour, const void* board)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(makePegMimeData(ref, board));
    const QPixmap picture = art::dragPicture(colour);
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        const QSizeF size = picture.deviceIndependentSize();
        // The hot spot is the picture's centre in logical pixels: a 64-pixel picture at device
        // ratio 2 is 32 wide, giving (16, 16).
        drag->setHotSpot(QPoint(qRound(size.width() / 2), qRound(size.height() / 2)));
    }
    // Blocks until the drag ends; the QDrag is parented to the source widget.
    drag->exec(Qt::MoveAction);
}

} // namespace korvi
