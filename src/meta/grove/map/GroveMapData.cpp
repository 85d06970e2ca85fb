/*
 * Turns the map's JSON asset into plain structs and answers questions about expansion ids. Load
 * reads the text and FromJson builds the structs, with the Fields functions tying the file's keys
 * to the members. The keys are therefore the file format: renaming one here means renaming it in
 * the map file too. Ids ending in the effect suffix mark views that share another expansion's
 * progress.
 */
#include "meta/grove/map/GroveMapData.h"

#include "engine/assets/Assets.h"
#include "engine/storage/Record.h"
#include "meta/grove/map/GroveMapLog.h"

namespace zolvane {

namespace {
constexpr std::string_view kMapAddress = "grove/map.json";
constexpr std::string_view kEffectSuffix = "_effect";
} // namespace

void GroveMapData::Props::Fields(Archive& archive) {
    archive.Field("sprite", sprite);
    archive.Field("sway", sway);
    archive.Field("at", at);
}

void GroveMapData::Wood::Fields(Archive& archive) {
    archive.Field("edges", edges);
    archive.Field("spacing", spacing);
    archive.Field("sprites", sprites);
}

void GroveMapData::Expansion::Fields(Archive& archive) {
    archive.Field("id", id);
    archive.Field("position", position);
    archive.Field("midPoint", midPoint);
    archive.Field("bounds", bounds);
    archive.Field("cameraZoom", cameraZoom);
    archive.Field("secondTexture", secondTexture);
    archive.Field("covers", covers);
}

void GroveMapData::Area::Fields(Archive& archive) {
    archive.Field("number", number);
    archive.Field("edges", edges);
    archive.Field("expansions", expansions);
    archive.Field("clouds", clouds);
}

void GroveMapData::Fields(Archive& archive) {
    archive.Field("cameraLimits", cameraLimits);
    archive.Field("areas", areas);
    archive.Field("flat", flat);
    archive.Field("standing", standing);
    archive.Field("woods", woods);
}

GroveMapData GroveMapData::Load(const Assets& assets) {
    try {
        // Only std::runtime_error and what derives from it ends in the log and an empty map; other
        // exceptions reach the caller.
        return FromJson<GroveMapData>(assets.Read(kMapAddress));
    } catch (const std::runtime_error& error) {
        kGroveMapLog.Error("Cannot read {}: {}", kMapAddress, error.what());
        return {};
    }
}

// An area with no id left after the filter gets no entry at all, so look areas up with care. Areas
// sharing a number share one list, in file order.
std::map<int, std::vector<std::string>> GroveMapData::ExpansionsByArea() const {
    std::map<int, std::vector<std::string>> ids;
    for (const Area& area : areas)
        for (const Expansion& expansion : area.expansions)
            if (!expansion.id.ends_with(kEffectSuffix))
                ids[area.number].push_back(expansion.id);
    return ids;
}

// For example "oak_effect" has 10 characters and the suffix 7, which leaves "oak". An id without
// the suffix comes back unchanged.
std::string BaseExpansionId(const std::string& viewId) {
    return viewId.ends_with(kEffectSuffix) ? viewId.substr(0, viewId.size() - kEffectSuffix.size()) : viewId;
}

} // namespace zolvane
