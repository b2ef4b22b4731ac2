#pragma once
// The system services the program uses, each behind a small interface or function so that
// tests put doubles in their place, always through a platform::Override (platform/runtime/Override.h),
// which puts the real one back at the end of its scope. One rule for every slot: left empty it
// means a default that behaves as the real service, or, where there can be none without the
// windows (the message boxes, the shell), a failure that names the slot. The program installs
// the message boxes, waits and shell at start (installQtServices).
#include "platform/runtime/Clock.h"
#include "platform/runtime/SpeechEngine.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct Message {
    std::string text;
    std::string title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

/// Modal message boxes.
class MessageService {
public:
    virtual ~MessageService() = default;
    /// Shows the box modally and returns the user's answer.
    virtual MsgAnswer show(const Message& message) = 0;
};

/// Waiting on the user-interface thread: windows keep painting, user input waits.
class WaitService {
public:
    virtual ~WaitService() = default;
    /// Waits ms milliseconds; input that arrives meanwhile is handled afterwards.
    virtual void sleep(int ms) = 0;
    /// Processes all pending events once, user input included.
    virtual void doEvents() = 0;
};

/// The desktop shell.
class ShellService {
public:
    virtual ~ShellService() = default;
    /// Shows an existing folder in the file manager; anything else is ignored silently.
    virtual void openFolder(const std::string& path) = 0;
};

class SoundMixer;
class FileCalls;
// The picture and barcode slots are typed by their libraries' headers (platform/pictures,
// platform/barcodes), which build on this one: declared here, not included.
class Picture;
enum class BarcodeType;

struct Services {
    /// The message boxes; null: none, and showing one throws (messageService()).
    MessageService* messages = nullptr;
    /// The waits; null: the thread sleeps, and there are no events to process (waitService()).
    WaitService* waits = nullptr;
    /// The desktop shell; null: none, and asking it throws (shellService()).
    ShellService* shell = nullptr;
    /// The sound player; null: a silent one that opens nothing (soundMixer()).
    SoundMixer* mixer = nullptr;
    /// The local date and time; empty: the system's (now()).
    std::function<LocalDateTime()> clock;
    /// Milliseconds on a clock that only goes forward; empty: the system's (steadyMs()).
    std::function<double()> ticks;
    /// The executable's full path; empty: the running one (exeBaseName(), exeFolder()).
    std::string exePath;
    /// The picture loader; empty: the real one (LoadPicture()).
    std::function<Picture(const std::string& path)> pictures;
    /// The barcode encoder; empty: the real one (encodeBarcode()).
    std::function<std::optional<std::vector<bool>>(BarcodeType type, std::string_view data)> barcodes;
    /// The system calls of replacing a file and of asking for a writable folder; null: the
    /// system's (FileStore.h).
    FileCalls* fileCalls = nullptr;
    /// Makes the speech engine (nullptr when it cannot start); empty: there is none (the program
    /// installs the real one, installJapaneseSpeech()).
    std::function<std::unique_ptr<SpeechEngine>()> speech;
};

/// The services in force.
Services& services();

/// Thrown when a service that has no default is asked for while its slot is empty: a program
/// that shows windows installs it at start.
class MissingService : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The message boxes in force; throws MissingService naming the slot when there are none.
MessageService& messageService();
/// The waits in force: services().waits, else sleeping the calling thread.
WaitService& waitService();
/// The desktop shell in force; throws MissingService naming the slot when there is none.
ShellService& shellService();

/// Shorthand for messageService().show.
MsgAnswer msgBox(const std::string& text, const std::string& title, MsgIcon icon = MsgIcon::None,
                 MsgButtons buttons = MsgButtons::Ok);

} // namespace platform
