#pragma once

namespace Engine {
class CommandRegistry;
}

namespace Kiln {

// The economy's automation commands and readable values. Every operation
// goes through the model's own checks; a refused one answers
// "ok false <CheckStatus name>", a done one "ok true" (or "ok <amount>").
//   unlock FLOORID | skip FLOORID | upgrade FLOORID | prestige FLOORID
//   earn FLOORID N | collect | factory unlock ID | factory up|next|prev
//   buff boost|auto|profit | research INDEX
// Values: get floor FLOORID state|level|prestige|price|unitprice|income|
//   incomebase|unlockcost|upgradecost|timeleft
// and get factory [ID] pile|level|floors|income|incomebase|unlocked|current
// (ID defaults to the current factory).
class EconomyCommands {
public:
    static void Register(Engine::CommandRegistry& registry);
};

} // namespace Kiln
