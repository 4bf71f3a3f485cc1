// Counts its object's appearance as an advert occasion: once per scene load, when first shown.
#pragma once

#include "platform/objects.h"

namespace game {

class LoadAdsScript : public engine::Script {
public:
    bool isLoadIntersAds = false;  // whether this object counts as an occasion

    void start() override;
};

}  // namespace game
