// The world a copy of the program runs in: every port it uses, owned by its host.
#pragma once

#include <functional>
#include <memory>

#include "chat/chat_ports.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/media_engine.h"
#include "platform/process.h"
#include "platform/profile_store.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/system_info.h"
#include "platform/ui_host.h"
#include "platform/window_system.h"

namespace jelt::app {

// Each copy of the program has its own media player control.
using MediaEngineMaker = std::function<std::unique_ptr<platform::MediaEngine>()>;
// Each copy also has its own link to the chat it lives in, whose reply lines carry the
// decoration the label shows.
using ChatMaker =
    std::function<std::unique_ptr<chat::ChatPorts>(const platform::Label& decoration)>;

struct Ports {
  platform::WindowSystem& windows;
  platform::EventLoop& loop;
  platform::Clock& clock;
  platform::ProfileStore& profile;
  platform::SystemInfo& system;
  platform::Sound& sound;
  platform::UiHost& ui;
  platform::Process& process;
  platform::Random& random;
  platform::Files& files;
  MediaEngineMaker make_media_engine;
  // The chat; the desktop client on the window system when there is no maker.
  ChatMaker make_chat = nullptr;
};

}  // namespace jelt::app
