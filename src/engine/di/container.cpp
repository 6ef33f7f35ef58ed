/*
 * Turns requests for a contract into instances. Add files one binding under each of its contracts;
 * Resolve and ResolveAll climb from the asking container through its parents, let Visible pick the
 * bindings that fit, and hand them to Provide, which makes an instance or reuses the shared one.
 * Making one may call back into Resolve for constructor arguments, so the thread's chain of
 * bindings grows and shrinks with that recursion, and cycle checks, OnlyFor and error messages
 * read it.
 */
#include "engine/di/container.h"

#include "engine/core/scope_guard.h"

namespace brim::engine {
namespace {

// The bindings being made, outermost first. A request may cross from a scene's container into its parent.
thread_local std::vector<const detail::Binding*> chain;

[[noreturn]] void Fail(std::string problem, TypeId contract) {
    problem += ": ";
    for (const auto* link : chain) {
        problem += link->Implementation.Name() + " -> ";
    }
    throw CompositionException(problem + contract.Name());
}

bool IsRequestedBy(TypeId requester) {
    return !chain.empty() && (chain.back()->Implementation == requester || chain.back()->Contracts.contains(requester));
}

}  // namespace

BindingOptions BindingOptions::PerRequest() {
    _binding.PerRequest = true;
    return *this;
}

BindingOptions BindingOptions::WithId(std::string id) {
    _binding.Id = std::move(id);
    return *this;
}

Container::~Container() {
    // Last made, first released: an instance goes before those that it was made from.
    for (; !_madeInOrder.empty(); _madeInOrder.pop_back()) {
        // Drops only the binding's own reference: an instance still held elsewhere lives on.
        _madeInOrder.back()->Instance = nullptr;
    }
}

BindingOptions Container::Add(detail::Binding binding) {
    const auto added = std::make_shared<detail::Binding>(std::move(binding));
    for (const auto& [contract, cast] : added->Contracts) {
        // The contracts share one binding object, so a shared instance is the same whichever
        // contract it is asked for by.
        _bindings[contract].push_back(added);
    }
    _boundInOrder.push_back(added);
    return BindingOptions(*added);
}

std::vector<TypeId> Container::Bound() const {
    std::vector<TypeId> bound;
    for (const auto& each : _boundInOrder) {
        const auto binding = each.lock();
        // One that was made may outlive its removal, held for the release of what it made.
        const bool isBound =
            binding && std::ranges::any_of(binding->Contracts, [&](const auto& contract) {
                const auto found = _bindings.find(contract.first);
                return found != _bindings.end() && std::ranges::find(found->second, binding) != found->second.end();
            });
        if (isBound) {
            bound.push_back(binding->Implementation);
        }
    }
    return bound;
}

std::shared_ptr<void> Container::Resolve(TypeId contract, std::string_view id, bool required) {
    for (auto* scope = this; scope; scope = scope->_parent) {
        const auto found = scope->Visible(contract, id);
        if (found.size() > 1) {
            Fail("More than one binding", contract);
        }
        if (found.size() == 1) {
            // A per-request object is made by the container first asked, so its arguments may come
            // from a scene. A shared one is made where it is bound, as it may outlive the scene.
            return (found.front()->PerRequest ? this : scope)->Provide(found.front(), contract);
        }
    }
    if (required) {
        Fail(id.empty() ? "No binding" : "No binding with the identifier " + std::string(id), contract);
    }
    return nullptr;
}

std::vector<std::shared_ptr<void>> Container::ResolveAll(TypeId contract) {
    std::vector<std::shared_ptr<void>> all;
    for (auto* scope = this; scope; scope = scope->_parent) {
        for (const auto& binding : scope->Visible(contract, {})) {
            all.push_back((binding->PerRequest ? this : scope)->Provide(binding, contract));
        }
    }
    return all;
}

std::vector<std::shared_ptr<detail::Binding>> Container::Visible(TypeId contract, std::string_view id) const {
    const auto found = _bindings.find(contract);
    if (found == _bindings.end()) {
        return {};
    }
    // A copy, so that bindings added or removed while an instance is made do not disturb the
    // caller's loop.
    auto visible = found->second;
    std::erase_if(visible, [id](const auto& each) {
        return each->Id != id || (each->OnlyFor && !IsRequestedBy(*each->OnlyFor));
    });
    return visible;
}

std::shared_ptr<void> Container::Provide(const std::shared_ptr<detail::Binding>& binding, TypeId contract) {
    auto instance = binding->Instance;
    if (!instance) {
        // Instance is set only after Create returns, so a binding already in the chain needs
        // itself: A asks for B, B asks for A, and the second A ends here.
        if (std::ranges::find(chain, binding.get()) != chain.end()) {
            Fail("Dependency cycle", binding->Implementation);
        }
        chain.push_back(binding.get());
        const ScopeGuard leave([] { chain.pop_back(); });
        instance = binding->Create(*this);
        if (!binding->PerRequest) {
            binding->Instance = instance;
            // Added once Create is done, so the shared instances it asked for on the way already
            // stand before it.
            _madeInOrder.push_back(binding);
        }
    }
    // Shares ownership of the whole object but points at its contract part, whose address may
    // differ when a class has several bases.
    return {instance, binding->Contracts.at(contract)(instance.get())};
}

}  // namespace brim::engine
