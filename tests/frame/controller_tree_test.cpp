/*
 * Grows small trees of scripted controllers and compares the order in which they handle events,
 * stop and resume. Each controller writes to one shared trail, so the order across the whole tree
 * can be read from a single list. What a controller does comes from callbacks handed to it as its
 * argument, and the scene's container supplies the controllers and their trail.
 */
#include "engine/time/timer.h"
#include "support/controller_test.h"

namespace brim::frame {
namespace {

using namespace testing;

struct Ping : ControllerEvent {};

// A type of its own, so that the container can tell it from other lists when it fills in a
// constructor.
struct Trail : std::vector<std::string> {};

// A controller that does what its script says.
struct Script {
    std::string Name;
    // Naming the class here also declares it, which lets the other callbacks refer to it before
    // its definition. Callbacks may be left empty.
    std::function<void(class Puppet&)> OnStart;
    std::function<void(Puppet&)> OnStop;
    std::function<bool(Puppet&)> OnEvent;
};

// Plays the part its script gives it. The using declarations make the outcomes and the bubbling
// dispatch public, so that scripts and tests can call them from outside.
class Puppet : public ControllerWithResultBase<BoolControllerResult>, public IControllerArgsProvider<Script> {
public:
    explicit Puppet(std::shared_ptr<Trail> trail) : _trail(std::move(trail)) {}

    using ControllerWithResultBase::Cancel, ControllerWithResultBase::Complete, ControllerWithResultBase::Fail;
    using ControllerWithResultBase::DispatchBubblingEvent;

    void SetArg(Script script) override { _script = std::move(script); }

    // The "resumed" line is written only once the child has given an outcome; a child that never
    // answers leaves this waiting for good.
    Task<> Await(Script child) {
        co_await CreateAndAddController<Puppet>(std::move(child));
        _trail->push_back(_script.Name + " resumed");
    }

protected:
    // Calling an empty std::function throws, so a missing callback is passed over.
    void OnStart() override { _script.OnStart ? _script.OnStart(*this) : void(); }
    // The stop is noted before the script's callback runs, so an outcome given there comes after
    // it in the trail.
    void OnStop() override {
        _trail->push_back(_script.Name + " stopped");
        _script.OnStop ? _script.OnStop(*this) : void();
    }
    // Notes the event whether or not it is handled; without a callback it counts as unhandled.
    bool HandleEvent(const ControllerEvent&) override {
        _trail->push_back(_script.Name);
        return _script.OnEvent && _script.OnEvent(*this);
    }

private:
    std::shared_ptr<Trail> _trail;
    Script _script;
};

class ControllerTreeTest : public test::ControllerTest {
protected:
    ControllerTreeTest() { Scene().Container().BindPerRequest<Puppet>(); }

    // The child is added to the root, and the task returned carries its outcome.
    auto RunChild(std::function<void(Puppet&)> onStart) {
        return Root().CreateAndAddController<Puppet>(Script{"child", std::move(onStart)});
    }

    const std::shared_ptr<Trail> _trail = Provide<Trail, Trail>();
};

TEST_F(ControllerTreeTest, WrongStatesFailWithTheirTexts) {
    // The factory has already initialised it, which is why a second Initialize fails and Stop
    // names the state Initialized.
    const auto idle = ControllerFactory::Create<Puppet>();
    EXPECT_THAT([&] { idle->Initialize(); }, ThrowsMessage<Exception>("Initialized called from non-'Created' state"));
    EXPECT_THAT([&] { idle->Stop(); },
                ThrowsMessage<Exception>("Controller can not be stopped from current state: Initialized"));
    EXPECT_THAT([&] { Root().Start(); },
                ThrowsMessage<Exception>("Controller should be initialized before adding. Current state: Running"));
}

TEST_F(ControllerTreeTest, FirstOutcomeWinsAndTheChildIsGoneBeforeTheParentGoesOn) {
    // Both outcomes are given while the child is starting. The first one counts, and the result
    // can be read without a step, by which time the child has already stopped.
    const auto atOnce = RunChild([](Puppet& child) { child.Complete(BoolControllerResult(true)), child.Cancel(); });
    EXPECT_TRUE(atOnce.Result().Result().Value);
    EXPECT_THAT(*_trail, ElementsAre("child stopped"));

    EXPECT_TRUE(RunChild([](Puppet& child) { child.Cancel(); }).Result().IsCancelled());
    EXPECT_THROW(RunChild([](Puppet& child) { child.Fail(std::make_exception_ptr(IOException())); }).Result(),
                 IOException);
    EXPECT_THROW(RunChild([](Puppet&) { throw FormatException(); }).Result(), FormatException);

    Puppet* running = nullptr;
    // This child gives its outcome only after it has started, so the waiter must stay pending
    // until the loop runs.
    const auto later = RunChild([&](Puppet& child) { running = &child; });
    running->Complete(BoolControllerResult(false));
    EXPECT_TRUE(later.IsPending()) << "a waiter never goes on inside Complete";
    EXPECT_FALSE(Await(later).Result().Value);
}

TEST_F(ControllerTreeTest, StoppedParentResumesOnlyIfItsChildStillAnswers) {
    // Held weakly, so that the last check can tell whether the coroutine still waiting for
    // "silent" keeps the parent alive.
    std::weak_ptr parent = Root().CreateAndStart<Puppet>(Script{"parent"});
    parent.lock()->Await({"silent"});
    // Cancelling while being stopped counts as an answer, so this wait alone resumes: there are
    // two waits but one "parent resumed", and it comes a step after the parent has stopped.
    parent.lock()->Await({.Name = "polite", .OnStop = [](Puppet& self) { self.Cancel(); }});

    Root().RemoveController(parent.lock());
    Step();

    EXPECT_THAT(*_trail, ElementsAre("polite stopped", "silent stopped", "parent stopped", "parent resumed"));
    EXPECT_TRUE(parent.expired());
}

TEST_F(ControllerTreeTest, ControllerMayBeRemovedByItsOwnEvent) {
    Puppet* child = nullptr;
    const auto parent = Root().CreateAndStart<Puppet>(Script{.Name = "parent", .OnEvent = [this](Puppet& self) {
                                                                 // The parent removes itself, and with it the child
                                                                 // that sent the event, while the event is still on
                                                                 // its way. Both stop only after the handler's turn,
                                                                 // and since it returned false the event is reported
                                                                 // as unprocessed.
                                                                 Root().RemoveController(Shared(&self));
                                                                 return false;
                                                             }});
    parent->Await({"child", [&](Puppet& self) { child = &self; }});

    child->DispatchBubblingEvent(Ping());

    EXPECT_THAT(*_trail, ElementsAre("child", "parent", "child stopped", "parent stopped"));
    EXPECT_THAT(Logged(LogLevel::Warn), ElementsAre("Event 'Ping' is unprocessed"));
}

TEST_F(ControllerTreeTest, DivingGoesLastToFirstAndAHandlerShieldsOnlyItsOwnChildren) {
    for (const std::string name : {"first", "middle", "last"}) {
        Root()
            .CreateAndStart<Puppet>(Script{.Name = name, .OnEvent = [name](Puppet&) { return name == "middle"; }})
            ->CreateAndStart<Puppet>(Script{name + "'s child"});
    }
    // "middle" handles the event, which spares its own child but not its siblings, and the
    // dispatch as a whole still answers false.
    EXPECT_FALSE(Root().DispatchDivingEvent(Ping()));
    EXPECT_THAT(*_trail, ElementsAre("last", "last's child", "middle", "first", "first's child"));
}

TEST_F(ControllerTreeTest, FactoryUsesTheNewestSceneAndLogsWhatItCannotMake) {
    auto& newer = Scenes::World().AddChild("Newer");
    SceneContext::AddTo(newer, Application());

    // The newer scene has no binding for Puppet. Creation fails although the older scene could
    // have made one, so there is no falling back.
    EXPECT_THROW(Root().CreateAndStart<Puppet>(), NullReferenceException);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(StartsWith("Cant create Puppet --> ")));

    // Removing the older scene leaves the newer one's container in use; once both are gone there
    // is none.
    Scene().Owner().Destroy();
    Step();
    EXPECT_NE(SceneContextProvider::Container(), nullptr);
    newer.Destroy();
    Step();
    EXPECT_EQ(SceneContextProvider::Container(), nullptr);
}

}  // namespace
}  // namespace brim::frame
