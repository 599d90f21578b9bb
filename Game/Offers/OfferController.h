#pragma once

#include <memory>
#include <string>

namespace Game::Offers {

class OfferModel;
class OfferParams;

// Runs one registered offer: starts a run when the offer has none going (announcing
// "OfferEvent.PRODUCE"), fulfils it with Timeout when its timer expires, and announces
// "OfferEvent.DESTROY" when it goes.
class OfferController : public std::enable_shared_from_this<OfferController> {
public:
    OfferController(std::shared_ptr<OfferModel> model, std::shared_ptr<OfferParams> params)
        : _model(std::move(model)), _params(std::move(params)) {}
    virtual ~OfferController() = default;

    const std::shared_ptr<OfferModel>& Model() const { return _model; }
    const std::shared_ptr<OfferParams>& Params() const { return _params; }

    virtual void Initialize();
    // Queues the offer's display on the action queue (shown at once without a queue).
    void EnqueueDisplay(const std::string& source);
    // Once per frame while registered.
    virtual void Tick();
    virtual void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    std::shared_ptr<OfferModel> _model;
    std::shared_ptr<OfferParams> _params;
    bool _disposed = false;
};

}  // namespace Game::Offers
