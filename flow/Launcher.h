// Launcher: the loading scene's data load. LoadData runs every start-up load in its fixed order (stored
// progress and level lists, the day check, vibration, the skin, decor and avatar catalogues, default
// profile items, the remaining stored values, the once-per-installation streak reset, the loop check)
// and ends by picking the level the gameplay scene shows first. Completion is read through
// IsLoadDataComplete; a step that fails stops the load there and is reported through LoadError, so the
// loading screen can say so and offer to run the load again.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/rx/Task.h"

namespace Pellar_Tavlin::Control {

class FirebaseApp;

class Launcher : public engine::Behaviour {
 public:
  // The analytics start; the process-wide one when the scene leaves it empty.
  engine::Ref<FirebaseApp> firebaseApp;

  static void Fields(engine::FieldTable<Launcher>& t);

  bool IsLoadDataComplete() const { return _isLoadDataComplete; }
  void IsLoadDataComplete(bool value) { _isLoadDataComplete = value; }
  // Why the last load stopped; empty while it runs or after it completed.
  const std::string& LoadError() const { return _loadError; }
  bool IsLoadDataFailed() const { return !_loadError.empty(); }

  // Starts the load and returns at once. A load still running is stopped first, so a retry never
  // runs two loads side by side. The load belongs to this launcher: once it is destroyed, nothing of
  // the load runs any more.
  void LoadData();
  // Hands an empty job to a worker thread and completes on the main thread (at the next frame) once
  // it has run.
  static rx::Task<void> LoadFileData();
  // The synchronous part of the load: stored progress, the level lists, the catalogues, the profile
  // defaults and the stored settings; the level road checked for its loop. Also what a run that
  // opens the gameplay scene directly needs first.
  static void LoadStoredData();
  // Applies the stored music switch.
  void Setting();

 private:
  engine::Coroutine LoadDataRoutine();
  void Fail(std::string reason);

  bool _isLoadDataComplete = false;
  std::string _loadError;
  engine::CoroutineHandle _loading;
};

}  // namespace Pellar_Tavlin::Control
