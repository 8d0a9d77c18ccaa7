#pragma once

#include "common/ScopedVariable.h"

namespace korvi::test {

// Sets KORVI_SEED for one scope (a null value unsets it) and puts the previous state back.
class ScopedSeedVariable : public ScopedVariable
{
public:
    explicit ScopedSeedVariable(const QByteArray& value) : ScopedVariable("KORVI_SEED", value) {}
};

} // namespace korvi::test
