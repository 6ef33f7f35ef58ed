#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace brim::engine {

class Container;

// A contract that nothing serves, or a cycle. The message names the chain of requests that led to it.
struct CompositionException : Exception {
    using Exception::Exception;
};

// Makes a new T, with its constructor arguments injected, at every call. Bound with Container::BindFactory.
template <class T>
struct Factory {
    std::function<std::shared_ptr<T>()> Create;
};

template <std::size_t N>
struct Identifier {
    constexpr Identifier(const char (&text)[N]) { std::copy_n(text, N, Text); }
    char Text[N];
};

// A constructor parameter that asks for the binding with an identifier: Identified<IPopup, "Coins">.
template <class T, Identifier Id>
struct Identified {
    std::shared_ptr<T> Value;
};

// A class bound with BindAllInterfaces names them: using Interfaces = Contracts<IService, ITimerService>.
template <class... TContracts>
struct Contracts {};

namespace detail {

struct Binding {
    using Make = std::function<std::shared_ptr<void>(Container&)>;
    using Cast = void* (*)(void*);

    TypeId Implementation;
    Make Create;
    std::map<TypeId, Cast> Contracts;
    bool PerRequest = false;
    std::string Id;
    std::optional<TypeId> OnlyFor;
    std::shared_ptr<void> Instance;
};

}  // namespace detail

// Narrows a binding that has just been made.
class BindingOptions {
public:
    explicit BindingOptions(detail::Binding& binding) : _binding(binding) {}

    // A new instance for every requester, in place of one for all.
    BindingOptions PerRequest();
    BindingOptions WithId(std::string id);

    // Visible only while a TRequester, or a class bound as one, is being made.
    template <class TRequester>
    BindingOptions OnlyFor() {
        _binding.OnlyFor = TypeId::Of<TRequester>();
        return *this;
    }

private:
    detail::Binding& _binding;
};

template <class... TContracts>
class Binder;

// The dependency-injection container: one for the application, and one for each scene with that one as its parent.
// A class needs nothing but a public constructor, whose parameters may be
//
//     std::shared_ptr<T>               the binding of T (const for settings)
//     std::vector<std::shared_ptr<T>>  every binding of T, this container's first, in binding order
//     Identified<T, "id">              the binding of T with that identifier
//     Container&                       the container that makes the object
class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // Bind<ICoinsModel, IAtoBRewardModel>().To<CoinsModel>(): one shared instance, made on first use.
    template <class... TContracts>
    [[nodiscard]] Binder<TContracts...> Bind() {
        return Binder<TContracts...>(*this);
    }

    template <class T>
    BindingOptions BindSelf() {
        return Bind<T>().template To<T>();
    }

    template <class T>
    BindingOptions BindInstance(std::shared_ptr<T> instance) {
        return Bind<std::remove_const_t<T>>().ToInstance(std::move(instance));
    }

    // Each class under its own name, made anew for every request: this is how controllers are bound.
    template <class... T>
    void BindPerRequest() {
        (BindSelf<T>().PerRequest(), ...);
    }

    template <class T>
    BindingOptions BindAllInterfaces() {
        return [this]<class... I>(Contracts<I...>) {
            return this->Bind<I...>().template To<T>();
        }(typename T::Interfaces{});
    }

    template <class T>
    void BindFactory() {
        BindInstance(std::make_shared<Factory<T>>(Factory<T>{[this] { return Instantiate<T>(); }}));
    }

    template <class T>
    void Unbind() {
        _bindings.erase(TypeId::Of<T>());
    }

    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(Resolve(TypeId::Of<T>(), id, true));
    }

    // Null when nothing is bound.
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(Resolve(TypeId::Of<T>(), id, false));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& each : ResolveAll(TypeId::Of<T>())) {
            all.push_back(std::static_pointer_cast<T>(each));
        }
        return all;
    }

    // Makes a T, bound or not, with its constructor arguments injected.
    template <class T>
    std::shared_ptr<T> Instantiate() {
        return Construct<T>();
    }

    // The classes bound in this container, not its parent, in the order of their bindings.
    std::vector<TypeId> Bound() const;

    std::shared_ptr<void> Resolve(TypeId contract, std::string_view id, bool required);
    std::vector<std::shared_ptr<void>> ResolveAll(TypeId contract);
    BindingOptions Add(detail::Binding binding);

private:
    static constexpr std::size_t kMaxParameters = 32;

    // Turns into whatever a constructor asks for.
    struct Argument {
        Container& Source;

        template <class T>
        operator std::shared_ptr<T>() const {
            return Source.Resolve<T>();
        }
        template <class T>
        operator std::vector<std::shared_ptr<T>>() const {
            return Source.ResolveAll<T>();
        }
        template <class T, auto Id>
        operator Identified<T, Id>() const {
            return {Source.Resolve<T>(Id.Text)};
        }
        operator Container&() const { return Source; }
    };

    // Adds one argument after another until the constructor accepts them.
    template <class T, class... TArguments>
    std::shared_ptr<T> Construct() {
        if constexpr (std::is_constructible_v<T, TArguments...>) {
            return std::shared_ptr<T>(new T(TArguments{*this}...));
        } else if constexpr (!std::is_abstract_v<T> && sizeof...(TArguments) < kMaxParameters) {
            return Construct<T, Argument, TArguments...>();
        } else {
            static_assert(std::is_void_v<T>, "T is abstract, or has no public constructor that can be injected");
            return T();
        }
    }

    std::vector<std::shared_ptr<detail::Binding>> Visible(TypeId contract, std::string_view id) const;
    std::shared_ptr<void> Provide(const std::shared_ptr<detail::Binding>& binding, TypeId contract);

    Container* _parent;
    std::map<TypeId, std::vector<std::shared_ptr<detail::Binding>>> _bindings;
    std::vector<std::weak_ptr<detail::Binding>> _boundInOrder;
    std::vector<std::shared_ptr<detail::Binding>> _madeInOrder;
};

// Says what serves a set of contracts.
template <class... TContracts>
class Binder {
public:
    explicit Binder(Container& container) : _container(container) {}

    template <class T>
    BindingOptions To() {
        return Add<T>(&Make<T>);
    }

    template <class T>
    BindingOptions ToInstance(std::shared_ptr<T> instance) {
        using Plain = std::remove_const_t<T>;
        return Add<Plain>([instance = std::const_pointer_cast<Plain>(instance)](Container&) { return instance; });
    }

    // The method takes the container and returns a shared_ptr. It runs on first use.
    template <class TMethod>
    BindingOptions ToMethod(TMethod method) {
        return Add<typename std::invoke_result_t<TMethod, Container&>::element_type>(std::move(method));
    }

private:
    template <class T>
    static std::shared_ptr<void> Make(Container& container) {
        return container.Instantiate<T>();
    }

    template <class T, class TContract>
    static void* Cast(void* instance) {
        TContract* contract = static_cast<T*>(instance);
        return contract;
    }

    template <class T>
    BindingOptions Add(detail::Binding::Make make) {
        return _container.Add(
            {TypeId::Of<T>(), std::move(make), {{TypeId::Of<TContracts>(), &Cast<T, TContracts>}...}});
    }

    Container& _container;
};

}  // namespace brim::engine
