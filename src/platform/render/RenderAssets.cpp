/*
 * Produces the HUD atlas with its picture and glyph tables, either by reading a kept copy or by
 * painting one. Build loads both fonts first, because the cache object and the glyph sets are made
 * from them, then hands a kept atlas to Adopt or runs Assemble and writes the result back.
 * Assemble bakes and paints on workers, but packs on the calling thread. Both routes fill the same
 * members, so lookups work alike after either.
 */
#include "platform/render/RenderAssets.h"

#include <filesystem>
#include <future>

#include "platform/core/Log.h"
#include "platform/core/Workers.h"
#include "platform/render/AtlasPacker.h"
#include "platform/render/MipChain.h"
#include "platform/store/Resources.h"

namespace eng {

std::unique_ptr<RenderAssets> RenderAssets::Build(const std::string& regularFontPath, const std::string& boldFontPath,
                                                  const std::vector<PaintArt>& art, std::string* error,
                                                  const AtlasCachePlace& cache) {
    std::unique_ptr<RenderAssets> assets(new RenderAssets());
    assets->regular_ = Font::Load(regularFontPath, error);
    if (!assets->regular_) return nullptr;
    assets->bold_ = Font::Load(boldFontPath, error);
    if (!assets->bold_) return nullptr;
    const AtlasCache kept(cache, *assets->regular_, *assets->bold_);
    if (std::optional<AtlasContents> contents = kept.Read()) {
        assets->Adopt(std::move(*contents));
        return assets;
    }
    if (!assets->Assemble(art, error)) return nullptr;
    std::string problem;
    // A failed write is only logged: the painted atlas in memory is complete, so the caller still
    // gets its assets.
    if (!kept.Write(assets->atlas_, assets->pictures_, assets->regularGlyphs_->Table(), assets->boldGlyphs_->Table(),
                    &problem))
        Log("The HUD atlas could not be kept for the next start: " + problem);
    return assets;
}

std::string RenderAssets::DefaultFontPath(bool bold) {
    const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code error;
    const std::filesystem::path shipped = Resources::Folder() / file;
    if (std::filesystem::exists(shipped, error)) return shipped.string();
    return "/usr/share/fonts/truetype/dejavu/" + file;
}

namespace {

// The picture of the empty name: what plain panels and invisible press areas draw with.
void PaintWhite(ArtBook& book) {
    Painter p(16, 16);
    p.Fill(RoundedBox(Vec2(8.0f), Vec2(10.0f), 0.0f), Vec4(1.0f));
    book.Add("white", p, Vec4(6.0f));
}

}  // namespace

bool RenderAssets::Assemble(const std::vector<PaintArt>& paintGroups, std::string* error) {
    regularGlyphs_ = std::make_unique<GlyphSet>(*regular_);
    boldGlyphs_ = std::make_unique<GlyphSet>(*bold_);
    // Painting is the slow part of start-up: the groups paint side by side, then join the
    // atlas in a fixed order so it comes out the same every time.
    auto regular = Workers::Start([this]() { regularGlyphs_->Bake(); });
    auto bold = Workers::Start([this]() { boldGlyphs_->Bake(); });
    std::vector<PaintArt> painters{PaintWhite};
    painters.insert(painters.end(), paintGroups.begin(), paintGroups.end());
    std::vector<std::future<std::vector<PictureArt>>> groups;
    groups.reserve(painters.size());
    for (const PaintArt& paint : painters) {
        // The task holds a reference into painters, so that vector must neither grow nor go away
        // before the group.get() calls below have returned.
        groups.push_back(Workers::Start([this, &paint]() {
            ArtBook book(*bold_);
            paint(book);
            return book.Take();
        }));
    }
    // Both bakes must be over before AddTo reads the glyph sets they fill.
    regular.get();
    bold.get();
    AtlasPacker packer;
    regularGlyphs_->AddTo(packer);
    boldGlyphs_->AddTo(packer);
    std::vector<std::pair<int, PictureArt>> placed;
    for (auto& group : groups) {
        // The vector returned by get() lives as long as this loop, so its pictures can be moved
        // out. The id ties each one to its slot, which is looked up after packing.
        for (PictureArt& art : group.get()) {
            int id = packer.Add(art.image);
            placed.emplace_back(id, std::move(art));
        }
    }
    if (!packer.Pack(ATLAS_WIDTH, ATLAS_MAX_HEIGHT, error)) return false;
    regularGlyphs_->Resolve(packer);
    boldGlyphs_->Resolve(packer);
    for (const auto& [id, art] : placed) {
        const AtlasSlot& slot = packer.Slot(id);
        // A later picture of the same name replaces an earlier one, so names must differ across
        // groups, "white" included.
        pictures_[art.name] = {slot.uvMin, slot.uvMax, Vec2(slot.width, slot.height), art.border};
    }
    atlas_ = packer.TakeImage();
    return true;
}

// Stands in for Assemble: the glyph sets are made from the stored tables, without baking or
// packing.
void RenderAssets::Adopt(AtlasContents contents) {
    atlas_ = std::move(contents.image);
    pictures_ = std::move(contents.pictures);
    regularGlyphs_ = std::make_unique<GlyphSet>(*regular_, std::move(contents.regular));
    boldGlyphs_ = std::make_unique<GlyphSet>(*bold_, std::move(contents.bold));
    fromCache_ = true;
}

void RenderAssets::PrepareAtlasLevels() {
    // Empty levels count as not made yet, so a second call does no work. Call it before
    // ReleaseAtlasPixels, which empties the source image.
    if (atlasLevels_.empty()) atlasLevels_ = MipChain(atlas_);
}

void RenderAssets::ReleaseAtlasPixels() {
    atlas_ = PixelImage();
    atlasLevels_ = {};
}

// The pointer stays good for the life of the assets, since pictures_ is filled only while Build
// runs.
const Picture* RenderAssets::FindPicture(const std::string& name) const {
    auto found = pictures_.find(name.empty() ? "white" : name);
    return found == pictures_.end() ? nullptr : &found->second;
}

std::vector<std::string> RenderAssets::PictureNames() const {
    std::vector<std::string> names;
    // The map is walked in key order, so the names come out sorted.
    for (const auto& entry : pictures_) names.push_back(entry.first);
    return names;
}

}  // namespace eng
