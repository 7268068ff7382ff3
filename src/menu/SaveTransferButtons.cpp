/*
 * Connects the two settings buttons to SaveTransfer and reports the outcome in a text line. Both
 * actions first resolve the configured file to a path inside the data dir and stop with a message
 * if that fails. Export stays in the window, while a successful import resets the shared state,
 * loads the first scene and leaves its message to ProgressNotice.
 */
#include "menu/SaveTransferButtons.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/GameController.h"
#include "localization/LString.h"
#include "localization/MenuTextController.h"
#include "localization/TextManager.h"
#include "menu/ProgressNotice.h"
#include "platform/app/AppRunner.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/store/SaveTransfer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dh {

DH_REGISTER_COMPONENT(SaveTransferButtons);

namespace {

// Phones have no file the player can reach: the buttons are for desktops.
constexpr bool kPlatformHasFiles =
#if defined(__ANDROID__)
    false;
#else
    true;
#endif

} // namespace

void SaveTransferButtons::ReadProperties(PropertyReader& reader)
{
    reader.Ref("exportSaveButton", exportSaveButton);
    reader.Ref("importSaveButton", importSaveButton);
    reader.Ref("exportSaveText", exportSaveText);
    reader.Ref("importSaveText", importSaveText);
    reader.Ref("resultText", resultText);
    reader.Read("file", file);
}

void SaveTransferButtons::Awake()
{
    if (exportSaveButton) exportSaveButton->onClick.AddListener([this] { ExportSave(); });
    if (importSaveButton) importSaveButton->onClick.AddListener([this] { ImportSave(); });
    // The listener captures this object, so the returned id is kept for OnDestroy to remove it
    // before the pointer goes stale.
    languageListener = MenuTextController::OnLanguageChange.AddListener([this] { SetCaptions(); });
}

void SaveTransferButtons::OnDestroy() { MenuTextController::OnLanguageChange.RemoveListener(languageListener); }

// Runs at each enabling, so a result from an earlier visit is cleared and the captions follow the
// current language.
void SaveTransferButtons::OnEnable()
{
    // A store in memory has no file to export or replace.
    const bool available = kPlatformHasFiles && !Prefs::Current().FilePath().empty();
    for (Button* button : {exportSaveButton, importSaveButton}) {
        if (button) button->gameObject().SetActive(available);
    }
    ShowResult("");
    SetCaptions();
}

void SaveTransferButtons::SetCaptions()
{
    if (exportSaveText) exportSaveText->text = TextManager::GetTextUpperCase(LString::EXPORT_SAVE);
    if (importSaveText) importSaveText->text = TextManager::GetTextUpperCase(LString::IMPORT_SAVE);
}

void SaveTransferButtons::ShowResult(const std::string& line)
{
    if (resultText) resultText->text = line;
}

std::string SaveTransferButtons::ResolvedFile(std::string& error) const
{
    // UnderDataDir yields no value for a refused path. That becomes an empty string, which both
    // callers treat as failure.
    const std::optional<std::string> path = SaveTransfer::UnderDataDir(Application::PersistentDataPath(), file, error);
    return path ? *path : std::string();
}

void SaveTransferButtons::ExportSave()
{
    std::string error;
    const std::string path = ResolvedFile(error);
    std::error_code made;
    // The error_code overload reports failure without throwing. Its return value is also false
    // when the directory already exists, so only the error code is tested.
    if (!path.empty()) std::filesystem::create_directories(std::filesystem::path(path).parent_path(), made);
    if (made) error = made.message();
    // Evaluation stops at the first failure, so Export runs only with a resolved path and an
    // existing folder, and error still describes the step that failed.
    if (path.empty() || made || !SaveTransfer::Export(Prefs::Current().FilePath(), path, error)) {
        Log::Error("settings: cannot export the progress to " + file + ": " + error);
        ShowResult(TextManager::GetTextWithValue(LString::SAVE_EXPORT_FAILED, file));
        return;
    }
    ShowResult(TextManager::GetTextWithValue(LString::SAVE_EXPORTED, file));
}

void SaveTransferButtons::ImportSave()
{
    std::string error;
    const std::string path = ResolvedFile(error);
    // The store's path comes first and the chosen file second, the same order as for Export
    // although the data flows the other way.
    if (path.empty() || !SaveTransfer::Import(Prefs::Current().FilePath(), path, error)) {
        Log::Error("settings: cannot import " + file + ": " + error + "; nothing was changed");
        ShowResult(TextManager::GetTextWithValue(LString::SAVE_IMPORT_REFUSED, file));
        return;
    }
    Log::Info("settings: imported the progress from " + file);
    RestartOnImportedProgress();
    // Announced after the shared state has been reset. A waiting line also takes precedence over
    // the restored-from-backup message in ProgressNotice::Start.
    ProgressNotice::Announce(TextManager::GetTextWithValue(LString::SAVE_IMPORTED, file));
}

// Everything read from the store at start is read again, from the splash on, as after a
// fresh start of the game.
void SaveTransferButtons::RestartOnImportedProgress()
{
    // The order matters: old state is dropped, start-up runs on the imported store, and only then
    // is the scene requested whose components rely on it.
    GameController::ResetSharedState();
    GameController::RunStartUp();
    SceneManager::LoadScene(AppRunner::kFirstScene);
}

} // namespace dh
