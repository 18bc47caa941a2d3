#pragma once
// The tags the game's code looks for. Scene and template files write the same strings in
// their "tag" fields; an object tagged otherwise is not seen by the code that wants it.
namespace game::tags {

// Found by the stage manager, the camera, the hazards that hunt the frog and the player bot.
inline constexpr const char* kPlayer = "Player";         // the frog in play
inline constexpr const char* kGoalFrog = "GoalFrg";      // a frog figure sitting in a filled goal
inline constexpr const char* kMainCamera = "MainCamera"; // the stage camera
inline constexpr const char* kMusic = "GameMusic";       // the running music, one at a time
inline constexpr const char* kTimeWarning = "10SecCntDwn"; // the ten-second warning's sound

// Rows: the first row a stage's frog stands on, and every row after it (the start row takes
// this tag once the first frog has started).
inline constexpr const char* kStartRow = "StatPosColl";
inline constexpr const char* kRow = "PosColl";

// What kills the frog.
inline constexpr const char* kCar = "Car";
inline constexpr const char* kFence = "FenceDeath";
inline constexpr const char* kRock = "HitRck";
inline constexpr const char* kWater = "RvrDeath";
inline constexpr const char* kLeftScreenEdge = "LH_ScrnColl";
inline constexpr const char* kRightScreenEdge = "RH_ScrnColl";

// What carries the frog, and where it falls off.
inline constexpr const char* kRiverObject = "RvrObj";
inline constexpr const char* kPlatformSlot = "SetPositColl";
inline constexpr const char* kPier = "PierSetPosit";
inline constexpr const char* kLeftEdge = "LH_Edge";
inline constexpr const char* kRightEdge = "RH_Edge";

// Volumes that hop the frog or change its hop.
inline constexpr const char* kBounceRight = "FrgBnce_Rgt";
inline constexpr const char* kBounceLeft = "FrgBnce_Lft";
inline constexpr const char* kHighJump = "JmpYFceColl";

// What pays.
inline constexpr const char* kGiftBox = "GftBox";
inline constexpr const char* kStar = "LfeStar";
inline constexpr const char* kTimeBonus = "TmeBns";
inline constexpr const char* kPerfectJump = "PerfJmpColl";

// The four goal slots of a stage and the HUD tick of each, by slot.
inline constexpr int kGoalSlots = 4;
inline constexpr const char* kGoals[kGoalSlots] = {"Goal0", "Goal1", "Goal2", "Goal3"};
inline constexpr const char* kTicks[kGoalSlots] = {"Tick0", "Tick1", "Tick2", "Tick3"};

} // namespace game::tags
