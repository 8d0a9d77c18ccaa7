/*
 * Paints artwork pictures on demand and keeps each one in a single static hash, keyed by subject,
 * logical size and the primary screen's device pixel ratio. On a miss, the caller's paint function
 * draws into a transparent image at the scaled size. The resulting pixmap is stored unless the
 * caller passes Keep::No. Entries are only ever added, never removed.
 */
#include "board/ArtworkCache.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QScreen>

namespace korvi::art::detail {

namespace {

struct PictureKey
{
    Subject subject;
    QSize size;
    qreal ratio;
};

// The variant index is compared first, so std::get with a's alternative type cannot fail on b, and
// keys of different families never match even when their fields are equal.
bool operator==(const PictureKey& a, const PictureKey& b)
{
    if (a.subject.index() != b.subject.index() || a.size != b.size || a.ratio != b.ratio) return false;
    return std::visit(
        [&](const auto& k) {
            using K = std::decay_t<decltype(k)>;
            return k.fields() == std::get<K>(b.subject).fields();
        },
        a.subject);
}

size_t qHash(const PictureKey& key, size_t seed = 0)
{
    const size_t ofSubject = std::visit(
        [&](const auto& k) {
            // Mixing in the variant index keeps families with equal fields apart, for example
            // PegKey{3} and DigitKey{3}.
            return std::apply([&](auto... field) { return qHashMulti(seed, key.subject.index(), field...); },
                              k.fields());
        },
        key.subject);
    return qHashMulti(ofSubject, key.size.width(), key.size.height(), key.ratio);
}

qreal screenRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace

QPixmap cached(const Subject& subject, QSize size, const Paint& paint, Keep keep)
{
    if (size.isEmpty()) return {};
    static QHash<PictureKey, QPixmap> cache;
    const qreal ratio = screenRatio();
    const PictureKey key{subject, size, ratio};
    // A hit is returned even for Keep::No, so an already kept copy is shared.
    if (const auto it = cache.constFind(key); it != cache.cend()) return *it;

    // Painted into an image that the pixmap then takes over without a copy, and whose pixels
    // the wood grain can reach directly.
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    // A failed allocation returns a null pixmap without caching it, so the next request paints
    // again.
    if (image.isNull()) return {};
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (keep == Keep::Yes) cache.insert(key, pixmap);
    return pixmap;
}

} // namespace korvi::art::detail
