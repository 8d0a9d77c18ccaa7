#include "scores/dsEncrypt.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace korvi;

namespace {

// The cipher as a table of rotated alphabets: row j starts with the j-th character, and the
// output for a text character and a key letter is the first character of the row whose
// character at the text character's place is the key letter. An independent check of Encrypt.
QString tableEncrypt(const QString& key, const QString& text)
{
    const QString& a = dsEncrypt::alphabet();
    const qsizetype n = a.size();
    QStringList rows{a};
    for (qsizetype i = 1; i < n; ++i)
        rows.append(rows.last().mid(1) + rows.last().front());
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype p = a.indexOf(text.at(i));
        const QChar k = key.at(i % key.size());
        for (const QString& row : rows) {
            if (row.at(p) == k) {
                out += row.front();
                break;
            }
        }
    }
    return out;
}

QString expectedCharacters()
{
    QString s;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        s += QChar(c);
    return s + QString::fromUtf16(u"\u00e0\u00e7\u00e8\u00e9\u00ea\u00ee\u00f4\r\n");
}

} // namespace

class TestCipher : public QObject
{
    Q_OBJECT

private slots:
    void alphabetAndKey()
    {
        const QString& a = dsEncrypt::alphabet();
        QCOMPARE(a.size(), 104);
        QString sorted = a;
        std::sort(sorted.begin(), sorted.end());
        QString expected = expectedCharacters();
        std::sort(expected.begin(), expected.end());
        QCOMPARE(sorted, expected); // each of the 104 characters exactly once
        QVERIFY(a != sorted);       // in Korvi's own order
        for (QChar c : a)
            QVERIFY(dsEncrypt::inAlphabet(c));
        for (char16_t c : {u'\t', u'\0', u'\u00f9', u'\u00e2', u'\u20ac', u'\u00c9'})
            QVERIFY(!dsEncrypt::inAlphabet(QChar(c)));

        QCOMPARE(kKorviCipherKey.size(), 5);
        for (QChar c : kKorviCipherKey)
            QVERIFY(c >= u'A' && c <= u'Z');
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        for (QChar c : dsEncrypt::alphabet())
            QTest::addRow("U+%04X", c.unicode()) << QString(c);
        for (const char* s : {"9999", "Anonyme", "Anonymous", "13", "0", "12", "32767"})
            QTest::newRow(s) << QString::fromLatin1(s);
        QString reversed = dsEncrypt::alphabet();
        std::reverse(reversed.begin(), reversed.end());
        QTest::newRow("whole alphabet") << dsEncrypt::alphabet();
        QTest::newRow("whole alphabet reversed") << reversed;
        QTest::newRow("mixed") << QString::fromUtf16(u"\"Ren\u00e9e\" \r\n\u00e0 l'\u00eele \\ 42");
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        const dsEncrypt cipher = korviCipher();
        const QString once = cipher.Encrypt(text);
        QCOMPARE(once.size(), text.size());
        for (QChar c : once)
            QVERIFY(dsEncrypt::inAlphabet(c));
        QCOMPARE(cipher.Encrypt(once), text);
        // Any instance keyed alike reads it.
        dsEncrypt other;
        other.KeyString(kKorviCipherKey);
        QCOMPARE(other.Encrypt(once), text);
    }

    void emptyAndUnkeyed()
    {
        QCOMPARE(korviCipher().Encrypt(QString()), QString());
        const dsEncrypt unkeyed;
        QCOMPARE(unkeyed.Encrypt(QStringLiteral("abc")), QString());
    }

    void keyRestartsOnEveryCall()
    {
        const dsEncrypt cipher = korviCipher();
        const QString abc = cipher.Encrypt(QStringLiteral("abc"));
        QCOMPARE(abc.left(2), cipher.Encrypt(QStringLiteral("ab")));
        QCOMPARE(cipher.Encrypt(QStringLiteral("abc")), abc);
    }

    void keyRepeatsAfterFiveLetters()
    {
        const QString out = korviCipher().Encrypt(QStringLiteral("zzzzzzz"));
        QCOMPARE(out.at(5), out.at(0));
        QCOMPARE(out.at(6), out.at(1));
        // A character equal to its key letter becomes the alphabet's first character.
        QCOMPARE(korviCipher().Encrypt(kKorviCipherKey), QString(5, dsEncrypt::alphabet().front()));
    }

    void closedFormMatchesTable()
    {
        const QString& a = dsEncrypt::alphabet();
        // Every pair of text character and key letter.
        for (QChar k : a) {
            dsEncrypt cipher;
            cipher.KeyString(QString(k));
            QCOMPARE(cipher.Encrypt(a), tableEncrypt(QString(k), a));
        }
        const QString text = QString::fromUtf16(u"Anonyme 9999 \u00e9t\u00e9\r\n13");
        QCOMPARE(korviCipher().Encrypt(text), tableEncrypt(kKorviCipherKey, text));
    }

    void outsideAlphabetPassesThrough_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inAlphabet"); // the same text with the strangers replaced
        QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a_b");
        QTest::newRow("u grave") << QString::fromUtf16(u"o\u00f9 ?") << QStringLiteral("o_ ?");
        QTest::newRow("euro first") << QString::fromUtf16(u"\u20acxyz") << QStringLiteral("_xyz");
        QTest::newRow("capital E acute") << QString::fromUtf16(u"\u00c9mile") << QStringLiteral("_mile");
        QTest::newRow("emoji is one character")
            << QString::fromUtf16(u"ab\U0001F600cdefg") << QStringLiteral("ab_cdefg");
    }

    void outsideAlphabetPassesThrough()
    {
        QFETCH(QString, text);
        QFETCH(QString, inAlphabet);
        const dsEncrypt cipher = korviCipher();
        const QString out = cipher.Encrypt(text);
        QCOMPARE(cipher.Encrypt(out), text);
        // The stranger stays as it is and uses up its key letter: the rest is enciphered as if
        // an alphabet character stood in its place.
        const QString reference = cipher.Encrypt(inAlphabet);
        qsizetype r = 0;
        for (qsizetype i = 0; i < text.size(); ++i, ++r) {
            if (dsEncrypt::inAlphabet(text.at(i))) {
                QCOMPARE(out.at(i), reference.at(r));
            } else {
                QCOMPARE(out.at(i), text.at(i));
                if (text.at(i).isHighSurrogate()) {
                    ++i;
                    QCOMPARE(out.at(i), text.at(i));
                }
            }
        }
    }

    void keyLetterOutsideAlphabetDropsItsCharacter()
    {
        dsEncrypt cipher;
        cipher.KeyString(QString::fromUtf16(u"AB\u00f9DE"));
        const QString out = cipher.Encrypt(QStringLiteral("abcdefg"));
        QCOMPARE(out.size(), 6); // only the third character met the stranger
        dsEncrypt plain;
        plain.KeyString(QStringLiteral("ABCDE"));
        const QString reference = plain.Encrypt(QStringLiteral("abcdefg"));
        QCOMPARE(out, reference.left(2) + reference.mid(3));
    }
};

QTEST_APPLESS_MAIN(TestCipher)
#include "tst_cipher.moc"
