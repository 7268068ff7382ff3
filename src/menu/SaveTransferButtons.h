#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace dh {

class Button;
class Text;

// The settings window's export and import of the saved progress, to and from one file
// under the data dir (the desktop's file choice: the player copies a save there). An
// import that is refused says so and changes nothing; an accepted one restarts the game
// on the imported progress.
class SaveTransferButtons : public Component {
public:
    // Set in the scene.
    Button* exportSaveButton = nullptr;
    Button* importSaveButton = nullptr;
    Text* exportSaveText = nullptr;
    Text* importSaveText = nullptr;
    Text* resultText = nullptr;
    std::string file = "saves/progress.sqlite"; // under the data dir

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ExportSave();
    void ImportSave();

private:
    void SetCaptions();
    void ShowResult(const std::string& line);
    // The file's path when it stays inside the data dir; else the reason in error.
    std::string ResolvedFile(std::string& error) const;
    static void RestartOnImportedProgress();

    int languageListener = 0;
};

} // namespace dh
