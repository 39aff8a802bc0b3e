#include "app/run.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/game_modules.h"
#include "app/test_scenes.h"
#include "core/bootstrap/bootstrap.h"
#include "core/game_manager/game_manager.h"
#include "core/game_manager/scene_lookup.h"
#include "core/localization/language.h"
#include "core/localization/strings.h"
#include "core/settings/game_settings.h"
#include "engine/audio/audio_system.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/input/test_input_driver.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "engine/platform/url_opener.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/reporting.h"
#include "engine/services/services.h"
#include "engine/sdl/app_focus.h"
#include "engine/sdl/canvas_renderer.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/input/input_timeline.h"
#include "engine/sdl/run_dump.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/window.h"

#ifndef TANGLEWIT_ASSETS_DIR
#define TANGLEWIT_ASSETS_DIR "assets"
#endif

namespace tanglewit {

using namespace engine;
namespace fs = std::filesystem;

namespace {

template <class... A>
int fail(fmt::format_string<A...> f, A&&... args) {
  std::fprintf(stderr, "tanglewit: %s\n", fmt::format(f, std::forward<A>(args)...).c_str());
  return 1;
}

// The whole lines of a file from a byte offset on.
std::vector<std::string> linesFrom(const fs::path& file, std::uintmax_t offset) {
  std::vector<std::string> out;
  std::ifstream in(file, std::ios::binary);
  if (!in) return out;
  in.seekg(static_cast<std::streamoff>(offset));
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(line);
  return out;
}

// --lang: a locale, or the game's own code as its language files and level
// lists write it. Most of those codes are locales too; these are not.
std::optional<SystemLanguage> languageFromFlag(std::string_view code) {
  if (SystemLanguage l = languageFromLocale(code); l != SystemLanguage::Unknown) return l;
  std::string upper(code);
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  static constexpr std::pair<Language, SystemLanguage> kOwnCodes[] = {
      {Language::CNS, SystemLanguage::ChineseSimplified}, {Language::CNT, SystemLanguage::ChineseTraditional},
      {Language::VN, SystemLanguage::Vietnamese},         {Language::KR, SystemLanguage::Korean},
      {Language::JP, SystemLanguage::Japanese},           {Language::CZ, SystemLanguage::Czech},
  };
  if (std::optional<Language> own = parseLanguage(upper))
    for (auto [game, system] : kOwnCodes)
      if (game == *own) return system;
  return std::nullopt;
}

constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr const char* kDebugLogFile = "debug.log";
constexpr long kHeadlessDefaultFrames = 60;

}  // namespace

int run(const Options& o) {
  fs::path assets = o.assets.empty() ? fs::path(TANGLEWIT_ASSETS_DIR) : fs::path(o.assets);
  std::error_code ec;
  if (!fs::is_directory(assets, ec)) return fail("the asset folder {} is missing (give another with --assets DIR)", assets.string());

  // A scene file wins over a built-in scene of the same name.
  std::string sceneName = o.scene.empty() ? "Loading" : o.scene;  // the game starts at its loading scene
  fs::path sceneFile = assets / "scenes" / (sceneName + ".json");
  bool fromFile = fs::is_regular_file(sceneFile, ec);
  const TestScene* builtIn = fromFile ? nullptr : findTestScene(sceneName);
  if (!fromFile && !builtIn) return fail("no scene named '{}': no file {} and no built-in scene (see --help)", sceneName, sceneFile.string());

  std::optional<SystemLanguage> language;
  if (!o.lang.empty()) {
    language = languageFromFlag(o.lang);
    if (!language)
      return fail("unknown language code '{}' (try en, tr, ar, zh-Hans, zh-Hant, pt-BR ..., or the game's own kr, jp, cnt ...)", o.lang);
  }

  std::optional<InputTimeline> timeline;
  if (!o.input.empty()) {
    auto t = InputTimeline::load(o.input);
    if (!t) return fail("bad input timeline: {}", t.error());
    timeline = std::move(t).value();
  }
  if (!o.settings.empty() && !fs::is_regular_file(o.settings, ec)) return fail("the settings file {} is missing", o.settings);

  // The app's name and title, for the engine's files, network and window.
  ContextDef app;
  app.appName = "tanglewit";
  app.appTitle = "Tanglewit 2";
  app.randomSeed = randomSeedFor(o);
  Context ctx(app);
  fs::path writable = o.data.empty() ? defaultWritableFolder() : fs::path(o.data);
  fs::create_directories(writable, ec);
  if (!fs::is_directory(writable, ec)) return fail("cannot make the data folder {}", writable.string());
  // The terminal shows warnings and errors; the whole debug log goes to a
  // file in the data folder.
  ctx.log().setStderrThreshold(LogLevel::Warning);
  ctx.log().openFile((writable / kDebugLogFile).string());
  logInfo("random seed {} (--seed repeats this run's draws)", app.randomSeed);
  // Headless, a background load takes a fixed number of frames, so that the
  // same --input timeline ends the same way on every run.
  GameSystems game = setUpGame(ctx, {.assets = assets, .data = writable, .modules = gameModules(), .framedLoads = o.headless});
  Input& input = *game.input;
  SceneManager& scenes = *game.scenes;
  AudioSystem& audio = *game.audio;
  if (!o.settings.empty())
    if (Status st = loadDeploymentSettingsOverride(o.settings); !st) return fail("bad settings: {}", st.error);
  if (language) {
    DeviceInfo d = deviceInfo();
    d.language = *language;
    setDeviceInfo(d);
  }
  std::string languageName(toString(deviceInfo().language));

  std::shared_ptr<Window> window;
  if (!o.headless || !o.screenshot.empty()) {
    WindowDef def;
    def.width = o.width;
    def.height = o.height;
    def.headless = o.headless;
    def.vsync = o.vsync;
    auto w = Window::open(def);
    if (!w) return fail("{}", w.error());
    window = *w;
  }
  if (!o.headless && !audio.openOutput()) logInfo("no sound device: the game runs silent");

  AppFocus focus(ctx);
  // Quit sends the app to the background: the window minimises.
  if (window && !window->headless()) GameManager::moveTaskToBack = std::function<void()>([w = window.get()] { w->minimise(); });

  std::unique_ptr<SdlInput> mouse;
  std::unique_ptr<TestInputDriver> driver;
  std::unique_ptr<TimelinePlayer> player;
  if (timeline) {
    driver = std::make_unique<TestInputDriver>(ctx);
    driver->setSystemLanguage(languageName);
    player = std::make_unique<TimelinePlayer>(ctx, *driver, std::move(*timeline), [&ctx](bool paused) { ctx.sendApplicationPause(paused); });
    player->setLanguage([] { return languageFileCode(Strings::curLang()); });
  } else if (window && !window->headless()) {
    mouse = std::make_unique<SdlInput>(*window);
    mouse->setSystemLanguage(languageName);
    input.setSource(mouse.get());
  }

  // The desktop services append what they report to one file; the run's
  // share of it goes into the dump.
  fs::path serviceEvents = writable / EventLineWriter::kFileName;
  std::uintmax_t serviceEventsStart = fs::is_regular_file(serviceEvents, ec) ? fs::file_size(serviceEvents, ec) : 0;

  if (fromFile) {
    // A level of a story's list opens through the core as that story's level
    // (progress and events as on the road); any other scene loads as it is.
    // Before the first frame there is no frame to finish: switch now.
    openSceneByName(sceneName);
    scenes.finishParsing();
    scenes.afterDestroy();
    if (scenes.activeSceneName() != sceneName) return fail("cannot load scene '{}': {}", sceneName, scenes.lastError());
  } else {
    Scene& scene = ctx.createScene(builtIn->name);
    ctx.setActiveScene(scene);
    builtIn->build(ctx, scene);
    ctx.notifySceneLoaded(scene);
  }

  // Opening a page or the share sheet sends the app to the background.
  urlOpener().setFocusHandler([&focus](const ExternalOpen&) { focus.externalOpen(); });
  struct ClearFocusHandler {
    ~ClearFocusHandler() { urlOpener().setFocusHandler({}); }
  } clearFocusHandler;

  std::unique_ptr<CanvasRenderer> renderer;
  if (window) renderer = std::make_unique<CanvasRenderer>(window->renderer(), ctx);
  bool interactive = window && !window->headless();
  // The desktop adverts show in the window; while one shows it takes every
  // press, and its close button ends it early.
  std::shared_ptr<AdvertOverlay> advert = interactive ? services().advertOverlay : nullptr;
  if (renderer) renderer->advert = advert;

  std::optional<long> frameLimit = o.frames;
  if (o.headless && o.seconds) frameLimit = static_cast<long>(std::ceil(*o.seconds / kHeadlessFrame - 1e-9));
  if (o.headless && !frameLimit && !player) frameLimit = kHeadlessDefaultFrames;

  FramePacer pacer(60);
  double dt = kHeadlessFrame;
  std::uint64_t frame = 0;
  double timelineStart = 0;
  bool running = true;
  int code = 0;
  while (running) {
    if (interactive) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
          running = false;
        } else if (e.type == SDL_WINDOWEVENT) {
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus.focusGained();
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
        } else if (advert && advert->state().visible) {
          if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT &&
              CanvasRenderer::advertCloseBox().contains(window->windowToLogical({static_cast<float>(e.button.x), static_cast<float>(e.button.y)})))
            advert->close();
          if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_KEYDOWN || e.type == SDL_FINGERDOWN) focus.input();
          // Fingers that were down when it opened still lift.
          if (mouse && (e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERUP)) mouse->handle(e);
        } else {
          bool byPlayer = mouse ? mouse->handle(e) : (e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN);
          if (byPlayer) focus.input();
        }
      }
      if (mouse && mouse->takeHomeRequest()) window->minimise();
      // Judged after the whole batch: X11 shows, hides and shows a new
      // window in its first events, which is no pause.
      focus.windowVisible((SDL_GetWindowFlags(window->native()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0);
      if (!running) break;
      if (focus.paused()) {
        // In the background: no frames until the window comes back.
        SDL_WaitEventTimeout(nullptr, 100);
        pacer.reset();
        continue;
      }
    }
    if (frameLimit && static_cast<long>(frame) >= *frameLimit) break;
    if (interactive && o.seconds && ctx.time().unscaledTime >= *o.seconds) break;

    try {
      // A timeline starts once the scene has run its first frame, as a
      // level test's does: nobody can touch a scene before it shows.
      if (player && frame > 0) player->beforeFrame(frame - 1, ctx.time().unscaledTime - timelineStart);
    } catch (const std::exception& ex) {
      code = fail("{}", ex.what());
      break;
    }
    ctx.step(static_cast<float>(dt));
    if (frame == 0) timelineStart = ctx.time().unscaledTime;
    ++frame;
    if (interactive) {
      if (mouse) renderer->fingerMarks = mouse->pinnedFingers();
      window->present(*renderer);
      dt = o.vsync ? pacer.lap() : pacer.wait();
    }
  }

  if (code == 0 && !o.screenshot.empty()) {
    if (Status st = window->screenshot(*renderer, o.screenshot); !st) code = fail("{}", st.error);
  }
  // A window that goes away is a pause, as a phone's closing app is.
  if (interactive) focus.closing();
  if (!o.dump.empty()) {
    DumpExtras extras;
    extras.types = game.types.get();
    extras.serviceEvents = linesFrom(serviceEvents, serviceEventsStart);
    extras.language = std::string(::languageName(Strings::curLang()));
    if (Status st = writeSceneDump(ctx, o.dump, extras); !st) code = fail("could not write the dump: {}", st.error);
  }
  return code;
}

}  // namespace tanglewit
