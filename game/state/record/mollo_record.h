#pragma once

#include <optional>
#include <string>

namespace nursery {

/// What the baby wears in the game room, as the names of attachments: `Progress::mollo()`.
struct MolloRecord {
    bool OnClothes = false;
    std::optional<std::string> HClothes;
    std::optional<std::string> TClothes;
    std::optional<std::string> GClothes;
    std::optional<std::string> WeaponL;
    std::optional<std::string> Tail = "Tail2";
    std::optional<std::string> Shoes;
    std::optional<std::string> BClothes = "PondFolk/Tiba/diapers3";

    bool operator==(const MolloRecord&) const = default;
};

}  // namespace nursery
