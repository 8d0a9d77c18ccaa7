// The record cipher on any text.
//
// Input: one byte choosing the key (0: Korvi's own; otherwise that many key letters, 1..15, taken
// from the next bytes onto the alphabet) and how the rest reads as text (Latin-1, UTF-8 or raw
// UTF-16 code units, unpaired surrogates included).
//
// Checked: enciphering twice gives the text back, the length is kept, and characters outside
// the alphabet pass through in their places.
#include "FuzzSupport.h"

#include "scores/dsEncrypt.h"

#include <cstring>

using namespace korvi;
using namespace korvi::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const int choice = input.byte();
    dsEncrypt cipher = korviCipher();
    if (const int letters = choice % 16; letters > 0) {
        QString key;
        for (int i = 0; i < letters; ++i)
            key += dsEncrypt::alphabet().at(input.byte() % dsEncrypt::alphabet().size());
        cipher.KeyString(key);
    }
    const QByteArray bytes = input.rest();
    QString text;
    switch (choice / 16 % 3) {
    case 0: text = QString::fromLatin1(bytes); break;
    case 1: text = QString::fromUtf8(bytes); break;
    default:
        text = QString(bytes.size() / 2, Qt::Uninitialized);
        std::memcpy(text.data(), bytes.constData(), std::size_t(text.size()) * sizeof(QChar));
        break;
    }

    const QString once = cipher.Encrypt(text);
    check(once.size() == text.size(), "the length is kept");
    check(cipher.Encrypt(once) == text, "enciphering twice gives the text back");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool inside = dsEncrypt::inAlphabet(text.at(i));
        check(dsEncrypt::inAlphabet(once.at(i)) == inside, "the alphabet maps onto itself");
        check(inside || once.at(i) == text.at(i), "other characters pass through");
    }
    return 0;
}
