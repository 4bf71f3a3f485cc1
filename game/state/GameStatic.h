// The process-wide game state every scene shares: timings, the saved records, the board mode, the
// four game flags, the picture sets and templates loaded once, and the random draws made from them.
//
// Nothing here is ever instantiated; every field lives for the whole process and survives scene loads.
// Start-up (initialise) runs once per process, explicitly from the loader of the home scene or lazily
// from the first operation that needs the folders; the resources folder and the data folder must be
// set by then. Fields marked "fixed" are set at start-up and only read afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/state/DataSpec.h"
#include "game/state/Records.h"
#include "game/state/TutorialSpec.h"
#include "game/state/TypeGame.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/timing.h"
#include "platform/types.h"

namespace game {

class GameStatic {
public:
    GameStatic() = delete;

    static inline std::int32_t amountLevelClassicDesigned = 200;     // LevelClassic/1 … /200
    static inline std::int32_t amountLevel_Unlimited_Designed = 50;  // LevelUnlimited/1 … /50
    static inline float valueFadeColor = 0.6f;  // alpha of a full queue; grey level of colorFade
    static inline float maxTimeProgess = 90;
    static inline float timeMoveToQueue = 0.3f;
    static inline float timeUnitDestroy = 0.5f;
    static inline float timeMoveFast = 0.2f;
    static inline float timeDelayToSleep = 120;
    // Grey at valueFadeColor with alpha 1: covered tiles are tinted, never see-through.
    static inline engine::Color colorFade{0.6f, 0.6f, 0.6f, 1};
    // Empty until the home scene's loader has read the saves; filled for the rest of the process after.
    static inline std::optional<DataSpec> dataSpec;
    static inline std::optional<TutorialSpec> tutorialSpec;
    static inline std::optional<Records> records;  // counted by PlayRecords
    static inline TypeGame typeGame = TypeGame::None;
    static inline bool isPause = false;
    static inline bool isLose = false;               // one-shot: the board queue filled up
    static inline bool isWin = false;                // one-shot: every board tile was matched
    static inline bool isClickable = false;          // taps on board tiles, Zumbla tiles and boosters count
    static inline engine::Wait wait1s{1.0f};         // one shared one-second wait for routines
    static constexpr float timeMoveEndless = 42.0f;  // fixed
    static constexpr std::int32_t Distance_Unit_Endless = 14;  // fixed
    static inline const std::string TagPlayer = "Player";      // fixed
    static inline const std::string TagUnit = "Unit";          // fixed
    static inline std::int32_t plusSupport = 5;                // uses of each booster per board level

private:
    static inline std::vector<engine::Sprite> backgroundUnit;  // every sprite under "BackgroundUnit"
    static inline std::int32_t lengthBackgroundUnit = 0;

public:
    static inline std::int32_t indexBackgroundUnit = 0;  // the tile background of the current scene
    static inline std::string tagNameController = "GameController";
    // Fixed: data folder + "/DataSpec.json", + "/Tutorial.json" and + "/Records.json", set at start-up.
    static inline std::string PATH_DATA;
    static inline std::string PATH_Tutorial;
    static inline std::string PATH_Records;
    static inline engine::Template Unit;
    static inline std::vector<engine::Sprite> spriteBackgrounds;  // filled from "Background" by the loader
    static inline std::int32_t lengthSpriteBackgounds = 0;
    static inline engine::Template unitPrefab;  // "UnitPrefab/Unit"

private:
    static inline std::vector<engine::Template> prefabsWin;  // every template under "PrefabWin"
    static inline std::int32_t lengthPrefabsWin = 0;

public:
    static constexpr std::int32_t LENGTH_ANIMAL = 170;
    static constexpr std::int32_t lengthNation = 27;
    static constexpr std::int32_t LENGTH_ROADMAP_00_JAPAN = 92;
    static constexpr std::int32_t LENGTH_ROADMAP_01_PERU = 50;
    static constexpr std::int32_t LENGTH_ROADMAP_02_ITALY = 51;
    static constexpr std::int32_t LENGTH_ROADMAP_03_GERMANY = 47;
    static constexpr std::int32_t LENGTH_ROADMAP_04_SOUTH_KOREA = 62;
    static constexpr std::int32_t LENGTH_ROADMAP_05_BRAZIL = 94;
    static constexpr std::int32_t LENGTH_ROADMAP_06_UNITED_KINGDOM = 90;
    static constexpr std::int32_t LENGTH_ROADMAP_07_CANADA = 49;
    static constexpr std::int32_t LENGTH_ROADMAP_08_THAILAND = 56;
    static constexpr std::int32_t LENGTH_ROADMAP_09_MEXICO = 72;
    static constexpr std::int32_t LENGTH_ROADMAP_10_SPAIN = 73;
    static constexpr std::int32_t LENGTH_ROADMAP_11_AUSTRALIA = 48;
    static constexpr std::int32_t LENGTH_ROADMAP_12_PORTUGAL = 49;
    static constexpr std::int32_t LENGTH_ROADMAP_13_USA = 72;
    static constexpr std::int32_t LENGTH_ROADMAP_14_SouthAfrica = 50;
    static constexpr std::int32_t LENGTH_ROADMAP_15_Belgium = 48;
    static constexpr std::int32_t LENGTH_ROADMAP_16_Russia = 53;
    static constexpr std::int32_t LENGTH_ROADMAP_17_Morocco = 53;
    static constexpr std::int32_t LENGTH_ROADMAP_18_Nertherlands = 48;
    static constexpr std::int32_t LENGTH_ROADMAP_19_Jamaica = 47;
    static constexpr std::int32_t LENGTH_ROADMAP_20_France = 95;
    static constexpr std::int32_t LENGTH_ROADMAP_21_VietNam = 104;
    static constexpr std::int32_t LENGTH_ROADMAP_22_Argentina = 77;
    static constexpr std::int32_t LENGTH_ROADMAP_23_Indonesia = 45;
    static constexpr std::int32_t LENGTH_ROADMAP_24_Colombia = 96;
    static constexpr std::int32_t LENGTH_ROADMAP_25_India = 116;
    static constexpr std::int32_t LENGTH_ROADMAP_26_Ireland = 49;

    // Class start-up: the paths from the data folder, then the tile backgrounds, "UnitPrefab/Unit"
    // and the "PrefabWin" templates from the resources. Runs once per process; later calls do nothing.
    static void initialise();
    // Tests only: back to a fresh process (flags, mode, records, loaded sets, index and paths cleared,
    // start-up not yet run). The tuning numbers above are left as they are.
    static void resetForTests();

    // Game flags and device services.
    static void startGame();  // clears the four flags, begins a board game's records; the screen never sleeps
    static void endGame();    // the screen sleeps as the system says
    static void neverSleep();
    static void defaultSleep();
    static void setTargetFrame();  // 60 frames per second
    static void pauseAllTween();

    // Makes the progress and tutorial files with their defaults where nothing stands at their paths
    // (a folder in the way, or a file that cannot be read, is never written over).
    static void makeMissingSaves();
    // Reads the three saves into dataSpec, tutorialSpec and records (the start-up loader's part).
    static void loadSaves();
    // Saves: each reads its file again, merges it with memory (SaveMerge.h) and writes the merge,
    // which memory takes too; only when the file exists. A failure is logged and shown once.
    static void saveData();
    static void saveTutorial();
    // The records file is made by its first save.
    static void saveRecords();

    // Sound shortcuts.
    static void PlayAudioClick();
    static void quitGame();  // click sound, isPause false, time scale 1

    // Random choices: r below is a uniform integer in [0, n) from the engine's random source.
    static void sortRandomInt(std::vector<std::int32_t>& arr);  // swaps each i with any r: n draws
    static void randomItemInArrInt(std::vector<std::int32_t>& arrInt);
    // 0 … lengthArr − 1 with the first lengthNeed entries swapped with random ones.
    static std::vector<std::int32_t> randomArrIndex(std::int32_t lengthArr, std::int32_t lengthNeed);
    static std::int32_t getIndexRandom(std::int32_t length);
    static bool randomTrueFalse();
    static std::vector<std::string> splitNameObject(const std::string& nameObject);  // parts between "_"

    // Picture sets: distinct pictures of a numbered folder in random order; a missing one stays empty.
    static std::vector<engine::Sprite> getSpritesInFolder(std::int32_t lengthSpriteNeed,
                                                          std::int32_t lengthSpriteInFolder,
                                                          const std::string& nameFolder);
    static std::vector<engine::Sprite> getSpriteNeed(std::int32_t animalsNeed);
    // An index outside the country table takes the first country.
    static std::vector<engine::Sprite> getSpriteCountryNeed(std::int32_t indexCountry,
                                                            std::int32_t lengthAnimalNeed);
    static std::string getNameCountry(std::int32_t index);  // "" outside the table
    static void randomIndexBackgroundUnit();
    static engine::Sprite getBackgroundUnit();
    static engine::Sprite getRandomBackground();
    static engine::Template getRandomPrefabWin();

private:
    static inline bool initialised = false;
    // Each save file as this process last read or wrote it: the base of the next save's merge.
    static inline DataSpec dataRead;
    static inline TutorialSpec tutorialRead;
    static inline Records recordsRead;
};

}  // namespace game
