// Without libFuzzer a fuzz target is a plain program: it replays every input of its checked-in
// corpus, then a fixed-seed loop of inputs made from the corpus by random edits (with the tokens
// of the fuzzing dictionary), so every test run exercises the target, and always the same way.
//
// Usage: fuzz_<target> [-dict=<file>] <corpus folder>...
// KORVI_FUZZ_RUNS sets the number of edited inputs (default 2000).
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

constexpr qsizetype kMaxInput = 4096; // libFuzzer's default bound, kept for the edited inputs

// A token of a libFuzzer dictionary line: name="text" or "text", with \\, \" and \xNN escapes.
QByteArray token(const QByteArray& line)
{
    const qsizetype open = line.indexOf('"');
    const qsizetype close = line.lastIndexOf('"');
    if (line.trimmed().startsWith('#') || open < 0 || close <= open)
        return {};
    QByteArray out;
    for (qsizetype i = open + 1; i < close; ++i) {
        if (line.at(i) != '\\' || i + 1 >= close) {
            out += line.at(i);
        } else if (line.at(i + 1) == 'x' && i + 3 < close) {
            out += char(line.mid(i + 2, 2).toInt(nullptr, 16));
            i += 3;
        } else {
            out += line.at(++i);
        }
    }
    return out;
}

void run(const QByteArray& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                           std::size_t(input.size()));
}

QByteArray edited(QByteArray input, const std::vector<QByteArray>& corpus,
                  const std::vector<QByteArray>& tokens, std::mt19937_64& rng)
{
    const auto below = [&](qsizetype n) {
        return n <= 0 ? qsizetype(0) : qsizetype(rng() % std::uint64_t(n));
    };
    const int edits = 1 + int(rng() % 6);
    for (int e = 0; e < edits; ++e) {
        const qsizetype at = below(input.size() + 1);
        switch (rng() % 7) {
        case 0: // flip a bit
            if (const qsizetype i = below(input.size()); i < input.size())
                input[i] = char(input.at(i) ^ (1 << (rng() % 8)));
            break;
        case 1: input.insert(at, char(rng())); break;
        case 2: input.remove(at, 1 + below(8)); break;
        case 3:
            if (!tokens.empty())
                input.insert(at, tokens[std::size_t(rng() % tokens.size())]);
            break;
        case 4: input.insert(at, input.mid(below(input.size()), 1 + below(32))); break;
        case 5: // splice with another input
            if (!corpus.empty()) {
                const QByteArray& other = corpus[std::size_t(rng() % corpus.size())];
                input = input.left(at) + other.mid(below(other.size()));
            }
            break;
        default: input.truncate(at); break;
        }
    }
    return input.left(kMaxInput);
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<QByteArray> corpus;
    std::vector<QByteArray> tokens;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("-dict="))) {
            QFile dict(arg.mid(6));
            korvi::fuzz::check(dict.open(QIODevice::ReadOnly), "the dictionary opens");
            for (const QByteArray& line : dict.readAll().split('\n')) {
                if (const QByteArray t = token(line); !t.isEmpty())
                    tokens.push_back(t);
            }
            continue;
        }
        const QDir dir(arg);
        korvi::fuzz::check(dir.exists(), "the corpus folder exists");
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            korvi::fuzz::check(f.open(QIODevice::ReadOnly), "a corpus file opens");
            corpus.push_back(f.readAll());
        }
    }
    for (const QByteArray& input : corpus)
        run(input);

    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("KORVI_FUZZ_RUNS", &ok);
    const int edits = ok && runs >= 0 ? runs : 2000;
    std::mt19937_64 rng(20261212);
    for (int i = 0; i < edits; ++i)
        run(edited(corpus.empty() ? QByteArray() : corpus[std::size_t(rng() % corpus.size())], corpus, tokens,
                   rng));
    std::printf("%s: %zu corpus inputs and %d edited inputs passed\n", argv[0], corpus.size(), edits);
    return 0;
}
