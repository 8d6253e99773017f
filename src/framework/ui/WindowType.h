/*
 * Names the layers that windows are sorted onto and gives the engine a table pairing each layer
 * with its text.
 */
#pragma once

#include "platform/templates/EnumNames.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace Tallow {

// The interface layer a window is placed on (a layer of UIRootTwoD).
enum class WindowType : int { Normal = 0, Modal = 1, Coins = 2, ModalUpCoins = 3, Tips = 4, System = 5 };

} // namespace Tallow

template <>
struct Engine::EnumNames<Tallow::WindowType> {
    static std::span<const std::pair<std::string_view, Tallow::WindowType>> Table() {
        using W = Tallow::WindowType;
        // Text that refers to a layer depends on these spellings, so changing one breaks data
        // using the old name. The array is static because the returned span only points into it.
        static constexpr std::array<std::pair<std::string_view, W>, 6> kTable{{{"Normal", W::Normal},
                                                                               {"Modal", W::Modal},
                                                                               {"Coins", W::Coins},
                                                                               {"ModalUpCoins", W::ModalUpCoins},
                                                                               {"Tips", W::Tips},
                                                                               {"System", W::System}}};
        return kTable;
    }
};
