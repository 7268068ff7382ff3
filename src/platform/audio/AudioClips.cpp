/*
 * Turns sound names into clips made by recipes and keeps one shared clip per recipe. Names are
 * matched in folded form by FindRecipe, and the library is keyed by the recipe's own name. Get
 * fills the library one clip at a time, LoadAll fills all the gaps at once, and the Synthesise
 * functions bypass it.
 */
#include "platform/audio/AudioClips.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/audio/InterfaceSounds.h"
#include "platform/audio/LoopSounds.h"
#include "platform/audio/ParallelJobs.h"
#include "platform/audio/WorldSounds.h"
#include "platform/log/Log.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

namespace {

// Gathered once, loops first; this order is also that of Names and SynthesiseAll.
const std::vector<ClipRecipe>& Recipes()
{
    static const std::vector<ClipRecipe> recipes = [] {
        std::vector<ClipRecipe> all = LoopSounds::Recipes();
        for (auto* list : {InterfaceSounds::Recipes, WorldSounds::Recipes}) {
            for (const ClipRecipe& recipe : list()) all.push_back(recipe);
        }
        return all;
    }();
    return recipes;
}

// "Engine_Loop" and "engineLoop" both fold to "engineloop", so they find the same recipe.
std::string Folded(std::string_view name)
{
    std::string folded;
    for (char c : name) {
        if (c != '_' && c != '-') folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return folded;
}

const ClipRecipe* FindRecipe(std::string_view name)
{
    const std::string wanted = Folded(name);
    for (const ClipRecipe& recipe : Recipes()) {
        if (Folded(recipe.name) == wanted) return &recipe;
    }
    return nullptr;
}

std::map<std::string, AudioClipPtr>& Library()
{
    static std::map<std::string, AudioClipPtr> clips;
    return clips;
}

} // namespace

std::vector<AudioClipPtr> AudioClips::SynthesiseAll()
{
    const auto& recipes = Recipes();
    // Sized up front so that each job writes only its own slot; the order then holds whichever job
    // ends first.
    std::vector<AudioClipPtr> made(recipes.size());
    // The longest recipes (the music) come first, so the other cores take the rest.
    ParallelJobs::Run(recipes.size(), 8, [&](size_t i) { made[i] = recipes[i].make(recipes[i].name); });
    return made;
}

void AudioClips::LoadAll()
{
    const auto& recipes = Recipes();
    bool complete = true;
    for (const ClipRecipe& recipe : recipes) complete = complete && Library().contains(recipe.name);
    // SynthesiseAll remakes even the clips already held, so a full library leaves early.
    if (complete) return;
    const std::vector<AudioClipPtr> made = SynthesiseAll();
    for (size_t i = 0; i < recipes.size(); ++i) {
        // Keeps clips that Get made earlier, so pointers already handed out still match the
        // library.
        if (!Library().contains(recipes[i].name)) Library()[recipes[i].name] = made[i];
    }
}

AudioClipPtr AudioClips::Get(std::string_view name)
{
    const ClipRecipe* recipe = FindRecipe(name);
    if (!recipe) {
        Log::Error("Audio: no sound named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Indexing inserts a null entry on first use, which the next line fills through the reference.
    AudioClipPtr& clip = Library()[recipe->name];
    if (!clip) clip = recipe->make(recipe->name);
    return clip;
}

std::vector<std::string> AudioClips::Names()
{
    std::vector<std::string> names;
    for (const ClipRecipe& recipe : Recipes()) names.emplace_back(recipe.name);
    return names;
}

AudioClipPtr AudioClips::Synthesise(std::string_view name)
{
    const ClipRecipe* recipe = FindRecipe(name);
    return recipe ? recipe->make(recipe->name) : nullptr;
}

// A missing property or an empty name leaves clip as it was. An unknown name does too, but is
// reported to the reader.
void AudioClips::Read(PropertyReader& reader, std::string_view property, AudioClipPtr& clip)
{
    if (!reader.Has(property)) return;
    std::string name;
    reader.Read(property, name);
    if (name.empty()) return;
    if (FindRecipe(name)) {
        clip = Get(name);
    } else {
        reader.Error(std::string(property) + ": no sound named \"" + name + "\"");
    }
}

void AudioClips::Read(PropertyReader& reader, std::string_view property, std::vector<AudioClipPtr>& clips)
{
    if (!reader.Has(property)) return;
    std::vector<std::string> names;
    reader.Read(property, names);
    // Once the property is present the old list is replaced, even by an empty one. Unknown names
    // are reported and left out, so later clips move up.
    clips.clear();
    for (const std::string& name : names) {
        if (FindRecipe(name)) {
            clips.push_back(Get(name));
        } else {
            reader.Error(std::string(property) + ": no sound named \"" + name + "\"");
        }
    }
}

} // namespace dh
