#include "scores/dsEncrypt.h"

#include <array>

namespace korvi {

namespace {

// Korvi's own order of the 104 characters. Stored records depend on it: never change it.
const QString& korviAlphabet()
{
    static const QString alphabet = QString::fromUtf16(
        u"H_GYoZcPRJ16r]}./My5t=2>N[3L%\u00ea*:Taxh\"\rk?K\u00e97qm@\u00e8{fB^i\\0 \u00eeQe<-S`(zbW)wVA+~U'!n#v4O"
        u"\nu&Ej\u00e0d9I\u00e7,|l;FpXgs\u00f48CD$");
    return alphabet;
}

// Position of each Latin-1 character in the alphabet, -1 for the ones it lacks; every alphabet
// character is Latin-1, so anything beyond is simply absent.
const std::array<int, 256>& positions()
{
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t;
        t.fill(-1);
        const QString& a = korviAlphabet();
        for (qsizetype i = 0; i < a.size(); ++i)
            t[a.at(i).unicode()] = static_cast<int>(i);
        return t;
    }();
    return table;
}

int positionOf(QChar c)
{
    const char16_t u = c.unicode();
    return u < 256 ? positions()[u] : -1;
}

} // namespace

const QString kKorviCipherKey = QStringLiteral("MOREL");

dsEncrypt::dsEncrypt() = default;

void dsEncrypt::KeyString(const QString& sKeyString) { m_key = sKeyString; }

const QString& dsEncrypt::alphabet() { return korviAlphabet(); }

bool dsEncrypt::inAlphabet(QChar c) { return positionOf(c) >= 0; }

QString dsEncrypt::Encrypt(const QString& mstext) const
{
    QString result;
    if (m_key.isEmpty())
        return result;
    const int n = static_cast<int>(korviAlphabet().size());
    result.reserve(mstext.size());
    qsizetype keyPos = 0; // restarts with every call, so any instance reads any other's output
    for (qsizetype i = 0; i < mstext.size(); ++i) {
        const QChar c = mstext.at(i);
        const int p = positionOf(c);
        if (p < 0) {
            // Passed through as it is, but it still takes its key letter: the key stays in step
            // for the characters after it, and applying Encrypt twice gives the text back.
            result += c;
            if (c.isHighSurrogate() && i + 1 < mstext.size() && mstext.at(i + 1).isLowSurrogate())
                result += mstext.at(++i);
        } else if (const int q = positionOf(m_key.at(keyPos)); q >= 0) {
            result += korviAlphabet().at(((q - p) % n + n) % n);
        }
        // A key letter outside the alphabet leaves its text character out.
        keyPos = (keyPos + 1) % m_key.size();
    }
    return result;
}

dsEncrypt korviCipher()
{
    dsEncrypt cipher;
    cipher.KeyString(kKorviCipherKey);
    return cipher;
}

} // namespace korvi
