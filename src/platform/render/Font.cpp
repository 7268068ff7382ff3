/*
 * Opens SDL_ttf fonts on demand and shares them, one for each combination of style, pixel size and
 * outline. Get starts the text library, reads the face file into memory once, opens the font over
 * those bytes and stores it. All of this lives in one Library object, which owns the fonts;
 * callers hold plain pointers that end with CloseAll or SetFaceFile. Failures are logged once per
 * cause rather than on every request.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh {

namespace {

struct Library {
    std::string faces[2] = {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"};
    // A face file read once; the fonts opened from it read it in place, so it outlives them.
    std::map<std::string, std::string> faceFiles;
    // Declared after faceFiles so that it is destroyed first, while the bytes its fonts read are
    // still there.
    std::map<std::tuple<int, int, int>, std::unique_ptr<Font>> fonts;
    std::set<std::string> reported;
    int nextId = 1;
    bool ttfStarted = false;
};

Library& Lib()
{
    static Library library;
    return library;
}

bool StartTtf()
{
    Library& lib = Lib();
    if (lib.ttfStarted) return true;
    if (TTF_Init() != 0) {
        if (lib.reported.insert("TTF_Init").second) Log::Error(std::string("cannot start text: ") + TTF_GetError());
        return false;
    }
    lib.ttfStarted = true;
    return true;
}

// For example U+0416 is D0 96: the lead is in range and 96 has the continuation bits 10.
bool IsCyrillic(unsigned char lead, unsigned char next)
{
    // U+0400..U+04FF are two-byte sequences D0 80 .. D3 BF.
    return lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80;
}

// The face's bytes, or null with one logged error when the asset cannot be read.
const std::string* FaceFile(const std::string& path)
{
    Library& lib = Lib();
    if (auto it = lib.faceFiles.find(path); it != lib.faceFiles.end()) return &it->second;
    std::string bytes, error;
    if (!Resources::Read(path, bytes, error)) {
        if (lib.reported.insert(path).second) Log::Error("cannot open font: " + error);
        return nullptr;
    }
    // Map nodes do not move, so the returned pointer stays valid while other faces are added.
    return &lib.faceFiles.emplace(path, std::move(bytes)).first->second;
}

} // namespace

Font::Font(_TTF_Font* opened, int pixelSize, int id) : font(opened), size(pixelSize), fontId(id) {}

Font::~Font() { TTF_CloseFont(font); }

Font* Font::Get(Style style, int pixelSize, int outline)
{
    if (pixelSize <= 0 || !StartTtf()) return nullptr;
    Library& lib = Lib();
    const auto key = std::make_tuple(static_cast<int>(style), pixelSize, outline);
    auto it = lib.fonts.find(key);
    if (it != lib.fonts.end()) return it->second.get();
    const std::string& path = lib.faces[static_cast<int>(style)];
    const std::string* face = FaceFile(path);
    if (!face) return nullptr;
    // The 1 makes SDL_ttf close the stream, even on failure; the bytes themselves still belong to
    // faceFiles.
    TTF_Font* opened = TTF_OpenFontRW(SDL_RWFromConstMem(face->data(), static_cast<int>(face->size())), 1, pixelSize);
    if (!opened) {
        if (lib.reported.insert(path).second) Log::Error("cannot open font " + path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(opened, outline);
    // The constructor is private, so make_unique cannot reach it. Ids keep counting up after
    // CloseAll, so a cache keyed by id never mistakes a new font for a closed one.
    auto made = std::unique_ptr<Font>(new Font(opened, pixelSize, lib.nextId++));
    Font* result = made.get();
    lib.fonts.emplace(key, std::move(made));
    return result;
}

// Every font pointer handed out before this call is invalid afterwards and must be fetched again.
// Clearing the reports lets a failure with the new file be logged.
void Font::SetFaceFile(Style style, std::string path)
{
    CloseAll();
    Lib().faces[static_cast<int>(style)] = std::move(path);
    Lib().reported.clear();
}

void Font::CloseAll()
{
    // Fonts go first because they read from the face bytes until they are closed.
    Lib().fonts.clear();
    Lib().faceFiles.clear();
}

int Font::ascent() const { return TTF_FontAscent(font); }
int Font::descent() const { return TTF_FontDescent(font); }
int Font::lineSkip() const { return TTF_FontLineSkip(font); }

int Font::Measure(std::string_view utf8)
{
    if (utf8.empty()) return 0;
    UseScriptOf(utf8);
    // A string_view need not end in a zero byte, which SDL_ttf requires.
    const std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

void Font::UseScriptOf(std::string_view utf8)
{
    Script wanted = Script::Latin;
    // One Cyrillic letter decides for the whole text. The bound is written as i + 1 because size()
    // - 1 would wrap on empty text.
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        if (IsCyrillic(static_cast<unsigned char>(utf8[i]), static_cast<unsigned char>(utf8[i + 1]))) {
            wanted = Script::Cyrillic;
            break;
        }
    }
    if (wanted == script) return;
    script = wanted;
    TTF_SetFontScriptName(font, wanted == Script::Cyrillic ? "Cyrl" : "Latn");
}

} // namespace dh
