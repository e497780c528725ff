// TimeManager: the game's trusted clock. It takes the current time from the Date header of a web
// server's answer, moves a stored copy forward once a second, stores when the current day ends,
// fires an event at the start of a new day, and keeps the rest of the day as "hh:mm:ss" text.
#pragma once

#include <string>

#include "data/Singleton.h"
#include "platform/engine/object/Action.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Control {

class TimeManager : public Pattern::Singleton<TimeManager> {
 public:
  static constexpr const char* KeyTimeEndDay = "TIMEMANAGER_TIME_END_DAY";
  static constexpr const char* KeyTimeCurrentDay = "TIMEMANAGER_TIME_CURRENT_DAY";
  // The time server when neither the scene nor $NESTWICK_TIME_SERVER names one.
  static constexpr const char* DefaultServer = "https://www.example.com/";

  static void Fields(engine::FieldTable<TimeManager>& t);
  // $NESTWICK_TIME_SERVER, else DefaultServer.
  static std::string DefaultUrl();

  std::string url = DefaultUrl();
  // Limit of one time request (connect and transfer), seconds.
  double requestTimeoutSeconds = 10.0;
  engine::DateTime timeEndDay;
  engine::DateTime timeCurrentDay;
  double timeCurrentCache = 0.0;
  bool isLoadSuccess = false;
  bool isError = false;
  std::string timeRemaind;
  engine::Action<> ActionUpdateTime;
  engine::Action<> ActionUpdate;

  // Stored date-times; text that is absent or cannot be read gives the minimum date.
  engine::DateTime TimeEndDay();
  void TimeEndDay(engine::DateTime value);
  engine::DateTime TimeCurrentDay();
  void TimeCurrentDay(engine::DateTime value);
  // The stored end of day lies after the cached trusted time.
  bool ChangeToNewDay();
  bool IsLoadSuccess() const { return isLoadSuccess; }
  bool IsError() const { return isError; }
  const std::string& TimeRemaind() const { return timeRemaind; }

  void Start() override;

  // Asks the server for the time again.
  void RequestTime();
  // Begins a new day: missions rebuild, the end of day moves to the midnight after the trusted time.
  void UpdateTime();

  // "ddd, dd MMM yyyy HH:mm:ss 'GMT'" read as UTC, returned as local time; std::invalid_argument for
  // text of another form.
  static engine::DateTime ConvertTime(const std::string& text);
  static bool TryConvertTime(const std::string& text, engine::DateTime& local);
  // The span as "{0:00}:{1:00}:{2:00}" hours, minutes and seconds, ignoring any whole days.
  static std::string ConvertSecondToTime(double seconds);

 private:
  engine::Coroutine Tick();
  engine::Coroutine GetRequest(std::string address);
  static double SecondsToNextMidnight();
};

}  // namespace Pellar_Tavlin::Control
