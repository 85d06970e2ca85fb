#pragma once

#include "framework/bus/Event.h"
#include "framework/systems/AppKillDetection.h"
#include "framework/systems/InitializationSequence.h"

namespace zolvane {

struct InitializerEvents {
    static constexpr Event<> OnMainSystemsInitialized{};
    static constexpr Event<> OnLazySystemsInitialized{};
};

/// The start-up sequencer: starts the systems and reports the loading to analytics.
class QuillmoreAutoInitializer : public Owner {
public:
    /// Main systems are those the loading screen waits for; lazy ones start later, on `LazyInit`.
    enum class Stage { Main, Lazy };

    explicit QuillmoreAutoInitializer(AppKillDetection& killDetection);

    void Add(QuillmoreSystem& system, Stage stage = Stage::Main) { RunOf(stage).sequence.Add(system); }
    void Add(Subsystem subsystem, Stage stage = Stage::Main) { RunOf(stage).sequence.Add(std::move(subsystem)); }

    bool MainSystemsInitialized() const { return _main.isDone; }
    bool LazySystemsInitialized() const { return _lazy.isDone; }
    /// Ties together the analytics events of one loading.
    const std::string& LoadingSequenceId() const { return _loadingSequenceId; }

    /// Raised by the first scene.
    SimpleEvent MainInit;
    /// The main systems are initialized.
    SimpleEvent MainInitHandled;
    SimpleEvent LazyInit;
    SimpleEvent LazyInitHandled;

private:
    struct Run {
        std::string_view name;
        const SimpleEvent& handled;
        const Event<>& busEvent;
        InitializationSequence sequence;
        Task<> progressReports;
        bool isStarted = false;
        bool isDone = false;
    };

    Run& RunOf(Stage stage) { return stage == Stage::Main ? _main : _lazy; }
    void Start(Run& run);
    void ReportStart();
    void ReportProgress(const Run& run) const;
    void Finish(Run& run);

    AppKillDetection& _killDetection;
    Run _main{"Main", MainInitHandled, InitializerEvents::OnMainSystemsInitialized};
    Run _lazy{"Lazy", LazyInitHandled, InitializerEvents::OnLazySystemsInitialized};
    std::string _loadingSequenceId;
};

} // namespace zolvane
