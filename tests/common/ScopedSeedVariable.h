#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace korvi::test {

// Sets KORVI_SEED for one scope (a null value unsets it) and puts the previous state back.
class ScopedSeedVariable
{
public:
    explicit ScopedSeedVariable(const QByteArray& value)
        : m_wasSet(qEnvironmentVariableIsSet("KORVI_SEED")), m_saved(qgetenv("KORVI_SEED"))
    {
        if (value.isNull())
            qunsetenv("KORVI_SEED");
        else
            qputenv("KORVI_SEED", value);
    }
    ~ScopedSeedVariable()
    {
        if (m_wasSet)
            qputenv("KORVI_SEED", m_saved);
        else
            qunsetenv("KORVI_SEED");
    }
    ScopedSeedVariable(const ScopedSeedVariable&) = delete;
    ScopedSeedVariable& operator=(const ScopedSeedVariable&) = delete;

private:
    bool m_wasSet;
    QByteArray m_saved;
};

} // namespace korvi::test
