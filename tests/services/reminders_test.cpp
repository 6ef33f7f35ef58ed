/*
 * Checks which local notifications the game plans when the player leaves, and that they are
 * cancelled on the return. Each case moves the clock, gives and takes the focus through the
 * runtime, and compares the notification center's plan as lines of text. Calls within a test build
 * on each other, since the game remembers earlier reminders from one leave to the next.
 */
#include <optional>

#include "engine/time/clock.h"
#include "platform/messaging_sdk.h"
#include "platform/notification_center.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "progress/store/notification_settings_handler.h"
#include "services/notifications/notification_contract.h"
#include "services/notifications/notification_messages.h"
#include "support/game_test.h"

namespace brim::services {
namespace {

using namespace testing;

class RemindersTest : public test::GameTest {
protected:
    static DateTime March(int day, int hour, int minute = 0) {
        return {2026, 3, day, hour, minute, 0, DateTimeKind::Local};
    }

    // Set before the game launches, so that the first launch falls on the morning of 2 March and
    // the expected days can be counted from there.
    void SetUp() override { game_clock::SetNow(March(2, 10)); }

    // Each as "day time title", with the days after which it repeats.
    std::vector<std::string> Plan() {
        std::vector<std::string> lines;
        for (const auto& [id, planned] : Get<platform::NotificationCenter>()->Planned()) {
            // The time is cut to the minute: a reminder due at 13:05:30 reads "13:05".
            lines.push_back(planned.FireTime.ToString("dd HH:mm ") + planned.Title +
                            (planned.RepeatInterval ? fmt::format(" /{}", planned.RepeatInterval->Days()) : ""));
        }
        return lines;
    }

    // Full packs unless told otherwise.
    std::vector<std::string> PlanOnLeavingAt(DateTime now, std::optional<int> packs = {}) {
        // Getting the focus back cancels the plan of the leave before, so that the result holds
        // this leave's reminders alone.
        Runtime::Current().SetFocus(true);
        game_clock::SetNow(now);
        Get<progress::IPacksModel>()->UpdatePacks(packs.value_or(Get<progress::IGameModel>()->MaxEnergyAmount()),
                                                  false);
        // The next pack is due five and a half minutes after leaving. With 12 of 15 packs at 11:00
        // that is 11:05:30, and two more at an hour each make the energy full at 13:05:30.
        Get<progress::IGameModel>()->UserProgression()->GameWealth.BlockEnergy.UpdateDate = now.AddMinutes(5.5);
        Runtime::Current().SetFocus(false);
        return Plan();
    }
};

TEST_F(RemindersTest, LeavingPlansThemAndComingBackCancelsThem) {
    Play();
    // The harvest reminder comes five hours after leaving, here 11:00 and 16:00. The four evening
    // messages start a day apart and repeat after four days, so one falls on each evening.
    EXPECT_THAT(
        PlanOnLeavingAt(March(2, 11), 12),
        ElementsAre("02 13:05 Your energy is full", "02 16:00 Your harvest is in", "02 18:30 Welcome to Brim Field",
                    "03 18:30 A quiet evening? /4", "04 18:30 The field misses you /4", "05 18:30 Stars to collect /4",
                    "06 18:30 Add a little color /4"));

    // Just past the energy reminder's time, with the focus still away, so that it is shown.
    game_clock::SetNow(March(2, 13, 6));
    RunFor(2);
    Screenshot("reminder");
    EXPECT_THAT(TextsOnScreen(), Contains("All 15 packs are ready. Which tile is next?"));

    Runtime::Current().SetFocus(true);
    EXPECT_THAT(Plan(), IsEmpty());
    // Quitting plans the reminders too, without the focus being lost first.
    Runtime::Current().Quit();
    EXPECT_THAT(Plan(), Not(IsEmpty()));
}

TEST_F(RemindersTest, EnergyRemindsOnceADayAndItsMessagesTakeTurns) {
    Play();
    // The titles take turns, and one speaks of energy, the other of packs, so either word counts.
    const auto anyEnergyReminder = Contains(AnyOf(HasSubstr("energy"), HasSubstr("packs")));
    EXPECT_THAT(PlanOnLeavingAt(March(2, 11)), Not(anyEnergyReminder));
    EXPECT_THAT(PlanOnLeavingAt(March(2, 11), 14), Contains("02 11:05 Your energy is full"));
    // At 11:01 the reminder for 11:05 was still ahead, so a new one may be planned, with the other
    // title. By 13:00 the one for 11:06 has passed, and that day gets no second; the next day
    // does.
    EXPECT_THAT(PlanOnLeavingAt(March(2, 11, 1), 14), Contains("02 11:06 15 packs, ready to go"));
    EXPECT_THAT(PlanOnLeavingAt(March(2, 13), 12), Not(anyEnergyReminder));
    EXPECT_THAT(PlanOnLeavingAt(March(3, 9), 0), anyEnergyReminder);
}

TEST_F(RemindersTest, EveningSeriesGoesOnFromTodayAndSurvivesAClockSetBack) {
    Play();
    // At 20:00 the evening's 18:30 is over, so the series begins on the 10th. Five hours on from
    // 20:00 puts the harvest at 01:00 on the 10th.
    EXPECT_THAT(
        PlanOnLeavingAt(March(9, 20)),
        ElementsAre("10 01:00 Your harvest is in", "10 18:30 The field misses you /4", "11 18:30 Stars to collect /4",
                    "12 18:30 Add a little color /4", "13 18:30 A quiet evening? /4"));
    // Three days before 2 March is 27 February, earlier than the first launch. The series must
    // cope with that and starts with its welcome again.
    EXPECT_THAT(PlanOnLeavingAt(March(2, 9).AddDays(-3)), Contains("27 18:30 Welcome to Brim Field"));
}

TEST_F(RemindersTest, HighestActivePriorityOfAKindIsTheOnlyOneAsked) {
    struct Source : ILocalNotificationScheduler {
        Source(bool active, int rank) : Active(active), Rank(rank) {}
        bool IsActive() const override { return Active; }
        // The same kind as the game's own evening series, so the sources compete with it for one
        // place.
        int Type() const override { return static_cast<int>(LocalNotificationType::Retention); }
        int Priority() const override { return Rank; }
        std::vector<ScheduledNotification> GetNotifications() override {
            return {{{fmt::format("rank {}", Rank)}, March(2, 12)}};
        }
        bool Active;
        int Rank;
    };
    Launch();
    // Bound after Launch, when there is an application to bind to, and before the game reaches its
    // main scene. The inactive source has the higher rank, 900, and must not win by it.
    Application().Bind<ILocalNotificationScheduler>().ToInstance(std::make_shared<Source>(false, 900));
    Application().Bind<ILocalNotificationScheduler>().ToInstance(std::make_shared<Source>(true, 500));
    RunToMainScene();
    // Rank 500 replaces the whole evening series, while the harvest, which is of another kind,
    // stays.
    EXPECT_THAT(PlanOnLeavingAt(March(2, 11)), ElementsAre("02 12:00 rank 500", "02 16:00 Your harvest is in"));
}

TEST_F(RemindersTest, BlackListedPlayerGetsNoneEvenWithoutTheServer) {
    ServerSettings.ActiveFeatureIds = {"bf-common.gdpr-blacklist"};
    Play();
    EXPECT_THAT(PlanOnLeavingAt(March(2, 11)), IsEmpty());
    EXPECT_EQ(Get<platform::MessagingSdk>()->IsSubscribed, false);

    // With notifications switched on, an empty plan after the restart cannot come from the
    // player's setting. With the server out of reach, the blacklisting must come from what the
    // device kept.
    Get<progress::INotificationSettingsHandler>()->SetNotificationsState(true);
    Offline = true;
    QuitAndPlayAgain();
    EXPECT_THAT(PlanOnLeavingAt(March(2, 12)), IsEmpty());
}

}  // namespace
}  // namespace brim::services
