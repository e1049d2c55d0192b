#pragma once
// Headless replay: the real start-up and frame loop with a fixed seed and scripted buttons.
//
//   replay --seed N --dir GAMEDIR [--input FILE] [--frames N] [--shot FRAME=PATH.png]... [--state PATH.json]
//          [--frame-times PATH]
//
// The window-mode chooser is skipped (windowed). GAMEDIR is prepared like a player's game directory
// when it does not exist yet. The input script holds one step per line:
//
//   <frames> <button> [<button> ...]     hold these buttons for that many frames
//   <frames> -                           hold nothing
//
// Buttons: up down left right decide cancel map extra (the pad buttons), esc keyA keyS keyM (the
// keys read directly), separated by blanks or commas. Blank lines and lines starting with # are skipped.
// After the script's last step nothing is held. Without --frames the replay runs the script's frames (600
// without a script). Frames count from 1; --shot saves the screen of that frame once it is drawn.
//
// The same seed and input give the same frames and files on every run.
//
// --frame-times writes the CPU time of every frame (this thread's, from input to the finished screen,
// so other work on the machine does not count), its wall time (what a player waits, the disk
// included) and the active screen, and ends with a summary: for each, the slowest frame and the
// number of frames over 16.7 ms, one frame's share of a 60 Hz display, then those frames.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct ReplayStep {
    int64_t frames = 0;
    int padBits = 0;
    std::vector<int> heldKeys;
};

struct GameSession;

// Chooses the pad bits of one frame from the game's state, for tests that must react to what the
// game does (a random battle on the way, say); false ends the replay after this frame.
using ReplaySteer = std::function<bool(int64_t frame, const GameSession& session, int& padBits)>;

struct ReplayOptions {
    uint32_t seed = 0;
    std::string dir;                                     // game directory
    std::vector<ReplayStep> input;                       // the parsed script
    int64_t frames = -1;                                 // -1: the script's length (600 without one)
    std::vector<std::pair<int64_t, std::string>> shots;  // frame, PNG path
    std::string statePath;                               // "" = no file
    std::string frameTimesPath;                          // "" = no frame-time report
    ReplaySteer steer;  // in-process only: steers every frame after the script (frames caps the run)
};

struct ReplayResult {
    bool ok = false;
    std::string error;
    std::string stateJson;
    int64_t framesRun = 0;
    std::vector<double> frameCpuMs;   // per frame from frame 1, filled with --frame-times
    std::vector<double> frameWallMs;  // likewise
};

// The frame-time report's text: one line per frame, then the summary.
std::string FrameTimeReport(const std::vector<double>& frameCpuMs, const std::vector<double>& frameWallMs,
                            const std::vector<std::string>& screens);

// Parses an input script; false with a message naming the line on a bad one.
bool ParseReplayScript(const std::string& text, std::vector<ReplayStep>& steps, std::string& error);
bool LoadReplayScript(const std::string& path, std::vector<ReplayStep>& steps, std::string& error);

// Runs the replay in this process (the working directory is restored afterwards).
ReplayResult RunReplay(const ReplayOptions& options);

// Parses the command line into options; false with a message on bad arguments.
bool ParseReplayArguments(int argc, char** argv, ReplayOptions& options, std::string& error);
