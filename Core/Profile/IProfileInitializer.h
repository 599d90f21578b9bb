#pragma once

namespace Core::Profile {

// Runs once on a newly created profile (never on a read one), in binding order, after the
// profile is installed: it may fetch records and apply transactions. Modules bind their
// initializers themselves:
//
//     container.Bind<IProfileInitializer>().To<LivesInitializer>().AsSingle().NonLazy();
class IProfileInitializer {
public:
    virtual ~IProfileInitializer() = default;
    virtual void Initialize() = 0;
};

}  // namespace Core::Profile
