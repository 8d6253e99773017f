#pragma once

#include "refdata/loader/RefRecord.h"
#include "refdata/tables/FactoryType.h"

#include <string>
#include <string_view>

namespace Kiln {

// One factory (a world of the game), keyed by "Index".
class RefFactory : public RefRecord<RefFactory> {
public:
    static constexpr std::string_view kClassName = "RefFactory";
    static constexpr std::string_view kKeyError = "error RefMap key:";
    // Project-relative resource path of the table.
    static constexpr std::string_view kResPath = "Refdata/Factory";
    // Every factory is a stack of exactly this many floors; the table
    // contract holds the floor table to it and the economy counts by it.
    static constexpr int kFloorsPerFactory = 10;

    int Index = 0;
    // Scene template, loaded as "Factory/" + this name.
    std::string TemplateName;
    ::Kiln::FactoryType FactoryType{};
    // Coins to unlock the factory; also the base of its level-up cost.
    float UnlockCost = 0.0f;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& row, int lineNo) override;
};

} // namespace Kiln
