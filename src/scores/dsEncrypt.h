#pragma once

#include <QString>

namespace korvi {

// A substitution with a repeating key over Korvi's 104-character alphabet (the printable ASCII
// characters, à ç è é ê î ô, CR and LF, in an order of Korvi's own). Encrypt is its own inverse.
class dsEncrypt
{
public:
    dsEncrypt();

    void KeyString(const QString& sKeyString);
    // Characters outside the alphabet pass through unchanged.
    QString Encrypt(const QString& mstext) const;

    static const QString& alphabet();
    static bool inAlphabet(QChar c);

private:
    QString m_key;
};

// The key every part of Korvi keys its cipher with. It is part of the settings file's format
// (records written under one key cannot be read under another) and guards nothing secret: it
// only keeps a game record from being read at a glance.
extern const QString kKorviCipherKey;

// A cipher keyed with Korvi's key.
dsEncrypt korviCipher();

} // namespace korvi
