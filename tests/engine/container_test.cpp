/*
 * Checks how a container builds objects from constructor parameters, using small types that depend
 * on one another. A container may have a parent: what it does not bind itself is looked up there,
 * while lists join the bindings of both. The tests cover sharing, restricted and removed bindings,
 * listing order, and the messages of failed resolutions.
 */
#include "engine/di/container.h"

#include <gmock/gmock.h>

namespace brim::engine {
namespace {

using namespace testing;

// clang-format off
struct INamed { virtual ~INamed() = default; virtual std::string Name() const = 0; };
struct IPurse { int Coins = 0; };
struct Purse : IPurse, INamed { using Interfaces = Contracts<IPurse, INamed>; std::string Name() const override { return "purse"; } };
struct Sack : INamed { std::string Name() const override { return "sack"; } };
struct Stall { explicit Stall(std::shared_ptr<const IPurse>) {} };
struct Market { explicit Market(const std::shared_ptr<Stall>&) {} };
// Hen and Egg need each other, which gives the cycle that the last test expects to be reported.
struct Hen;
struct Egg { explicit Egg(std::shared_ptr<Hen>) {} };
struct Hen { explicit Hen(std::shared_ptr<Egg>) {} };
// clang-format on

struct Shop {
    // Takes a single object, a list of every unnamed binding of a contract, and one binding picked
    // by its identifier.
    Shop(std::shared_ptr<IPurse> purse, std::vector<std::shared_ptr<INamed>> goods, Identified<INamed, "sign"> sign)
        : Till(std::move(purse)), Sign(sign.Value->Name()) {
        for (const auto& each : goods) {
            Goods.push_back(each->Name());
        }
    }

    std::shared_ptr<IPurse> Till;
    std::string Sign;
    std::vector<std::string> Goods;
};

TEST(ContainerTest, ScenesShareSinglesAndListTheirOwnBindingsFirst) {
    Container application, scene(&application);
    application.BindAllInterfaces<Purse>();
    application.BindPerRequest<Shop>();
    scene.Bind<INamed>().To<Sack>();
    // The identifier keeps this sack out of Goods, which holds just one "sack"; it arrives as Sign
    // instead.
    scene.Bind<INamed>().ToMethod([](Container&) { return std::make_shared<Sack>(); }).WithId("sign");
    scene.BindFactory<Shop>();

    const auto shop = scene.Resolve<Shop>();

    EXPECT_THAT(shop->Goods, ElementsAre("sack", "purse"));
    EXPECT_EQ(shop->Sign, "sack");
    EXPECT_NE(shop, scene.Resolve<Shop>());
    // Each Shop is new, but the factory's one holds the same purse, because BindAllInterfaces
    // shares a single object.
    EXPECT_EQ(scene.Resolve<Factory<Shop>>()->Create()->Till, shop->Till);
    // A cross-cast from one base to the other shows that both contracts lead to the same Purse.
    EXPECT_EQ(dynamic_cast<IPurse*>(application.Resolve<INamed>().get()), shop->Till.get());
}

TEST(ContainerTest, RestrictedAndRemovedBindingsAreNotSeen) {
    Container container;
    container.Bind<IPurse>().To<Purse>().OnlyFor<Stall>();
    container.BindPerRequest<Stall>();
    EXPECT_TRUE(container.Resolve<Stall>());
    EXPECT_FALSE(container.TryResolve<IPurse>());

    container.Unbind<Stall>();
    EXPECT_FALSE(container.TryResolve<Stall>());
}

// What a container binds itself is listed in the order of its bindings, once for a class bound under several
// contracts, and without what has been removed, though what it made lives on to the container's end.
TEST(ContainerTest, BindingsAreListedInTheirOrder) {
    Container application, scene(&application);
    application.BindPerRequest<Market>();
    scene.BindPerRequest<Stall>();
    scene.BindAllInterfaces<Purse>();
    scene.Bind<INamed>().To<Sack>();
    scene.BindPerRequest<Hen, Egg>();
    scene.Resolve<IPurse>();
    scene.Unbind<Hen>();
    // Purse stays listed, since it is still bound as INamed. Unbinding that contract later drops
    // Purse and Sack together.
    scene.Unbind<IPurse>();

    const auto names = [&scene] {
        std::vector<std::string> bound;
        for (const auto& each : scene.Bound()) {
            bound.push_back(each.Name());
        }
        return bound;
    };
    EXPECT_THAT(names(), ElementsAre("Stall", "Purse", "Sack", "Egg"));
    scene.Unbind<INamed>();
    EXPECT_THAT(names(), ElementsAre("Stall", "Egg"));
}

TEST(ContainerTest, FailuresNameTheChain) {
    Container container;
    container.BindPerRequest<Market, Stall, Hen, Egg>();
    EXPECT_THAT([&] { container.Resolve<Market>(); },
                ThrowsMessage<CompositionException>("No binding: Market -> Stall -> IPurse"));
    // The chain starts at the type asked for and ends where a type comes up again.
    EXPECT_THAT([&] { container.Resolve<Hen>(); },
                ThrowsMessage<CompositionException>("Dependency cycle: Hen -> Egg -> Hen"));
}

}  // namespace
}  // namespace brim::engine
