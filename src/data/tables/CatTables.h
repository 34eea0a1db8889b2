// Cat breeds and coats.
#pragma once

#include "data/tables/ClothesTables.h"

namespace velvaro {

struct CatSOData {
    static void Describe(Schema<CatSOData>& s);

    std::string Id;
    std::string Name;
    std::string Description;
    // The coat: a row of ColorSO.
    std::string BodyType;
    // Each names an affix pool and the chance, from 0 to 1, that a new cat draws a skill from it.
    std::vector<Skill> AffixWeights;
    int BodyShape = 0;
};

struct CatSO : CommonSO {
    std::vector<CatSOData> Cats;
};
struct ColorSO : CommonSO {
    std::vector<AccessoryBreed> CatBreed;
};

// The names that cats are given, from "Cat/Names".
std::vector<std::string> LoadCatNames();

}  // namespace velvaro
