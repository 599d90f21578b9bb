#include "Game/Quillon/Mechanics/Bot/PathHelper.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace Game::Quillon {

using Engine::Scene::Vec2Int;

namespace {

// Per-cell state bits. Walkable must be 1: the grid writes 0 or 1.
constexpr std::uint8_t Walkable = 1;
constexpr std::uint8_t Teleport = 2;  // the cell continues from its partner
constexpr std::uint8_t Queued = 4;    // reached: has a cost and entered the open queue, once
constexpr std::uint8_t Closed = 8;
constexpr std::uint8_t Goal = 16;  // a cell the walk may end on

// Open queue of exact integer scores: one first-in first-out list per score, so equal
// scores leave in the order they came, as the generic queue orders them. Scores may fall
// below the lowest one waiting (a teleport's estimate is measured from its partner).
class BucketQueue {
public:
    BucketQueue(std::span<int> heads, int* tails, int* links, int lowestScore)
        : _heads(heads.data()),
          _tails(tails),
          _links(links),
          _base(lowestScore),
          _lowest(static_cast<int>(heads.size())) {
        std::fill(heads.begin(), heads.end(), -1);
    }

    bool Empty() const { return _count == 0; }

    [[gnu::always_inline]] void Push(int cell, int score) {
        const int bucket = score - _base;
        _links[cell] = -1;
        if (_heads[bucket] < 0)
            _heads[bucket] = cell;
        else
            _links[_tails[bucket]] = cell;
        _tails[bucket] = cell;
        _lowest = std::min(_lowest, bucket);
        ++_count;
    }

    [[gnu::always_inline]] int Pop() {
        while (_heads[_lowest] < 0) ++_lowest;
        const int cell = _heads[_lowest];
        _heads[_lowest] = _links[cell];
        --_count;
        return cell;
    }

private:
    // Raw pointers held by value: the search keeps the queue in registers.
    int* _heads;
    int* _tails;
    int* _links;
    int _base;
    int _lowest;
    int _count = 0;
};

// For scores spread too wide for buckets (a teleport partner far off the board): a binary
// heap on score, then arrival.
class HeapQueue {
public:
    struct Entry {
        int score;
        std::uint32_t sequence;
        int cell;
    };

    explicit HeapQueue(std::vector<Entry>& storage) : _heap(storage) { _heap.clear(); }

    bool Empty() const { return _heap.empty(); }
    void Push(int cell, int score) {
        _heap.push_back(Entry{score, _sequence++, cell});
        std::push_heap(_heap.begin(), _heap.end(), Later);
    }
    int Pop() {
        std::pop_heap(_heap.begin(), _heap.end(), Later);
        const int cell = _heap.back().cell;
        _heap.pop_back();
        return cell;
    }

private:
    static bool Later(const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.sequence > b.sequence;
    }

    std::vector<Entry>& _heap;
    std::uint32_t _sequence = 0;
};

// The working memory of the search, kept between searches and grown to the largest board.
// Cells sit in a frame one cell wider on every side, column by column like the grid: the
// frame is never walkable, so a board cell's four neighbours need no bounds test. Columns
// are a power of two long, so a slot's position is a shift and a mask away.
class Workspace {
public:
    bool busy = false;

    bool Search(Vec2Int start, Vec2Int target, bool useDiagonalTake, const IQuillonGrid& grid,
                const TeleportPairs* teleportPairs, std::vector<Vec2Int>& path) {
        path.clear();
        _target = target;
        _diagonal = useDiagonalTake;
        // The start is expanded even off the board or on a blocked cell; only a cell can be a goal.
        if (grid.IsCellExists(start) && IsGoal(start)) {
            path.push_back(start);
            return true;
        }
        Prepare(grid, teleportPairs);
        MarkGoals();
        if (_teleportCells == 0 && PathHelper::TryGetTeleportPair(start, teleportPairs) == start) {
            const Outcome outcome = RunLevels(start, path);
            if (outcome != Outcome::Undecided) return outcome == Outcome::Found;
            // Start again with the general queue on the same board.
            path.clear();
            const std::size_t cells =
                static_cast<std::size_t>(_width + 2) * static_cast<std::size_t>(_stride);
            for (std::size_t i = 0; i < cells; ++i)
                _flags[i] &= static_cast<std::uint8_t>(~(Queued | Closed));
        }

        // Every queued cell has a cost of 1 up to the number of cells, and an estimate
        // measured from a board cell or from a teleport partner.
        long long lowestEstimate = 0;
        long long highestEstimate = 0;
        EstimateRange(lowestEstimate, highestEstimate);
        const long long lowestScore = 1 + lowestEstimate;
        const long long highestScore = static_cast<long long>(_width) * _height + highestEstimate;
        const long long buckets = highestScore - lowestScore + 1;
        if (buckets <= 2 * static_cast<long long>(_flags.size()) + 64) {
            const auto count = static_cast<std::size_t>(std::max(buckets, 1LL));
            if (_heads.size() < count) {
                _heads.resize(count);
                _tails.resize(count);
            }
            BucketQueue open(std::span(_heads).first(count), _tails.data(), _links.data(),
                             static_cast<int>(lowestScore));
            return Run(open, start, teleportPairs, path);
        }
        HeapQueue open(_heap);
        return Run(open, start, teleportPairs, path);
    }

private:
    bool OnBoard(Vec2Int p) const { return p.x >= 0 && p.y >= 0 && p.x < _width && p.y < _height; }
    int Index(Vec2Int p) const { return ((p.x + 1) << _shift) + p.y + 1; }

    bool IsGoal(Vec2Int p) const {
        const int dx = std::abs(p.x - _target.x);
        const int dy = std::abs(p.y - _target.y);
        return _diagonal ? (dx < 2 && dy < 2) : ((dx == 1 && dy == 0) || (dx == 0 && dy == 1));
    }

    void Prepare(const IQuillonGrid& grid, const TeleportPairs* teleportPairs) {
        _width = std::max(grid.Width(), 0);
        _height = std::max(grid.Height(), 0);
        _shift = 1;
        while ((1 << _shift) < _height + 2) ++_shift;
        _stride = 1 << _shift;
        const std::size_t cells = static_cast<std::size_t>(_width + 2) * static_cast<std::size_t>(_stride);
        if (_flags.size() < cells) {
            _flags.resize(cells);
            _cost.resize(cells);
            _cameFrom.resize(cells);
            _links.resize(cells);
            _nextLevel.resize(cells);
            _partner.resize(cells);
            _heap.reserve(cells);
        }
        std::fill_n(_flags.begin(), cells, std::uint8_t{0});
        if (_width > 0 && _height > 0) {
            const auto first = static_cast<std::size_t>(_stride) + 1;
            grid.WriteWalkableCells(std::span(_flags).subspan(first, cells - first),
                                    static_cast<std::size_t>(_stride));
        }
        _teleportCells = 0;
        if (!teleportPairs) return;
        for (const auto& [cell, partner] : *teleportPairs) {
            if (!OnBoard(cell)) continue;  // only the start may stand there, and it asks the map
            const int index = Index(cell);
            _flags[static_cast<std::size_t>(index)] |= Teleport;
            _partner[static_cast<std::size_t>(index)] = partner;
            ++_teleportCells;
        }
        _teleportPairs = teleportPairs;
    }

    void MarkGoals() {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const Vec2Int p{_target.x + dx, _target.y + dy};
                if (OnBoard(p) && IsGoal(p)) _flags[static_cast<std::size_t>(Index(p))] |= Goal;
            }
        }
    }

    void EstimateRange(long long& lowest, long long& highest) const {
        const auto axis = [](long long target, long long last, long long& near, long long& far) {
            near = target < 0 ? -target : (target > last ? target - last : 0);
            far = std::max(std::llabs(target), std::llabs(target - last));
        };
        long long nearX = 0, farX = 0, nearY = 0, farY = 0;
        axis(_target.x, std::max(_width - 1, 0), nearX, farX);
        axis(_target.y, std::max(_height - 1, 0), nearY, farY);
        lowest = nearX + nearY;
        highest = farX + farY;
        if (_teleportCells == 0) return;
        for (const auto& [cell, partner] : *_teleportPairs) {
            if (!OnBoard(cell)) continue;
            const long long estimate = std::llabs(static_cast<long long>(partner.x) - _target.x) +
                                       std::llabs(static_cast<long long>(partner.y) - _target.y);
            lowest = std::min(lowest, estimate);
            highest = std::max(highest, estimate);
        }
    }

    // Raw views of the working memory, copied into the search: stores through the byte
    // flags could otherwise alias the workspace's members and force reloads on every step.
    struct Cells {
        std::uint8_t* flags;
        int* cost;      // steps from the start
        int* cameFrom;  // the predecessor's slot; -1 for an off-board start
        const Vec2Int* partner;
        int width;
        int height;
        int stride;
        int shift;
        Vec2Int target;
        bool diagonal;
    };

    template <class Queue>
    bool Run(Queue open, Vec2Int start, const TeleportPairs* teleportPairs, std::vector<Vec2Int>& path) {
        const Cells c{_flags.data(), _cost.data(), _cameFrom.data(), _partner.data(), _width,
                      _height,       _stride,      _shift,           _target,         _diagonal};
        const auto onBoard = [c](Vec2Int p) {
            return p.x >= 0 && p.y >= 0 && p.x < c.width && p.y < c.height;
        };
        const auto index = [c](Vec2Int p) { return ((p.x + 1) << c.shift) + p.y + 1; };
        const auto positionOf = [c](int i) { return Vec2Int{(i >> c.shift) - 1, (i & (c.stride - 1)) - 1}; };

        int current = -1;
        int tentative = 1;
        const auto visit =
            [&open, &current, &tentative, c ](int next, Vec2Int position) __attribute__((always_inline)) {
            const std::uint8_t flags = c.flags[next];
            if ((flags & (Walkable | Queued | Closed)) == Walkable) {
                c.cameFrom[next] = current;
                c.cost[next] = tentative;
                const Vec2Int measured = (flags & Teleport) ? c.partner[next] : position;
                open.Push(next, tentative + PathHelper::Heuristic(measured, c.target));
                c.flags[next] = flags | Queued;
            } else if ((flags & (Walkable | Queued | Closed)) == (Walkable | Queued) &&
                       tentative < c.cost[next]) {
                // A node already queued keeps its old score: the bots' movement is tuned on it.
                c.cameFrom[next] = current;
                c.cost[next] = tentative;
            }
        };
        // Up, down, left, right of `from`: the order of GetValidNeighbors.
        const auto expand = [&](Vec2Int from) __attribute__((always_inline)) {
            if (onBoard(from)) {
                const int at = index(from);
                visit(at + 1, {from.x, from.y + 1});
                visit(at - 1, {from.x, from.y - 1});
                visit(at - c.stride, {from.x - 1, from.y});
                visit(at + c.stride, {from.x + 1, from.y});
                return;
            }
            // A start or a teleport partner off the board: its neighbours may still be cells.
            for (const Vec2Int next : {Vec2Int{from.x, from.y + 1}, Vec2Int{from.x, from.y - 1},
                                       Vec2Int{from.x - 1, from.y}, Vec2Int{from.x + 1, from.y}}) {
                if (onBoard(next)) visit(index(next), next);
            }
        };

        // An off-board start has no cell slot; its successors point back to -1.
        const int startIndex = onBoard(start) ? index(start) : -1;
        if (startIndex >= 0) {
            c.flags[startIndex] |= Queued | Closed;
            c.cost[startIndex] = 0;
        }
        current = startIndex;
        expand(PathHelper::TryGetTeleportPair(start, teleportPairs));

        while (!open.Empty()) {
            current = open.Pop();
            const Vec2Int position = positionOf(current);
            if (c.flags[current] & Goal) {
                for (int i = current; i != startIndex; i = c.cameFrom[i]) path.push_back(positionOf(i));
                path.push_back(start);
                std::reverse(path.begin(), path.end());
                return true;
            }
            const std::uint8_t flags = c.flags[current] | Closed;
            c.flags[current] = flags;
            tentative = c.cost[current] + 1;
            expand((flags & Teleport) ? c.partner[current] : position);
        }
        return false;
    }

    enum class Outcome { Found, None, Undecided };

    // The search without teleports. The estimate then changes by one per step, so a cell
    // is queued with its parent's score or two more: the open queue is two first-in
    // first-out lists, the score being expanded and the next, and pops in the order the
    // bucket queue would. A cell whose cost fell after it was queued could queue below
    // both; then the search is undecided and is run again with the general queue.
    Outcome RunLevels(Vec2Int start, std::vector<Vec2Int>& path) {
        std::uint8_t* const flags = _flags.data();
        int* const cost = _cost.data();
        int* const cameFrom = _cameFrom.data();
        int* level = _links.data();
        int* nextLevel = _nextLevel.data();
        const int width = _width, height = _height, stride = _stride, shift = _shift;
        const auto positionOf = [&](int i) { return Vec2Int{(i >> shift) - 1, (i & (stride - 1)) - 1}; };
        const Vec2Int target = _target;
        int score = PathHelper::Heuristic(start, target);
        int head = 0, tail = 0, nextTail = 0;
        int current = -1;
        int tentative = 1;
        bool below = false;
        const auto visit = [&](int next, Vec2Int at) __attribute__((always_inline)) {
            const std::uint8_t f = flags[next];
            if ((f & (Walkable | Queued | Closed)) == Walkable) {
                const int queued = tentative + PathHelper::Heuristic(at, target);
                if (queued == score) {
                    level[tail++] = next;
                } else if (queued == score + 2) {
                    nextLevel[nextTail++] = next;
                } else {
                    below = true;
                    return;
                }
                cameFrom[next] = current;
                cost[next] = tentative;
                flags[next] = f | Queued;
            } else if ((f & (Walkable | Queued | Closed)) == (Walkable | Queued) && tentative < cost[next]) {
                cameFrom[next] = current;
                cost[next] = tentative;
            }
        };
        const auto onBoard = [&](Vec2Int p) { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; };
        const int startIndex = onBoard(start) ? ((start.x + 1) << shift) + start.y + 1 : -1;
        current = startIndex;
        if (startIndex >= 0) {
            flags[startIndex] |= Queued | Closed;
            cost[startIndex] = 0;
            visit(startIndex + 1, {start.x, start.y + 1});
            visit(startIndex - 1, {start.x, start.y - 1});
            visit(startIndex - stride, {start.x - 1, start.y});
            visit(startIndex + stride, {start.x + 1, start.y});
        } else {
            for (const Vec2Int next : {Vec2Int{start.x, start.y + 1}, Vec2Int{start.x, start.y - 1},
                                       Vec2Int{start.x - 1, start.y}, Vec2Int{start.x + 1, start.y}}) {
                if (onBoard(next)) visit(((next.x + 1) << shift) + next.y + 1, next);
            }
        }
        if (below) return Outcome::Undecided;
        for (;;) {
            if (head == tail) {
                if (nextTail == 0) return Outcome::None;
                std::swap(level, nextLevel);
                head = 0;
                tail = nextTail;
                nextTail = 0;
                score += 2;
            }
            current = level[head++];
            const std::uint8_t f = flags[current];
            if (f & Goal) {
                for (int i = current; i != startIndex; i = cameFrom[i]) path.push_back(positionOf(i));
                path.push_back(start);
                std::reverse(path.begin(), path.end());
                return Outcome::Found;
            }
            flags[current] = f | Closed;
            tentative = cost[current] + 1;
            const Vec2Int p = positionOf(current);
            visit(current + 1, {p.x, p.y + 1});
            visit(current - 1, {p.x, p.y - 1});
            visit(current - stride, {p.x - 1, p.y});
            visit(current + stride, {p.x + 1, p.y});
            if (below) return Outcome::Undecided;
        }
    }

    int _width = 0;
    int _height = 0;
    int _stride = 2;
    int _shift = 1;
    Vec2Int _target{};
    bool _diagonal = false;
    const TeleportPairs* _teleportPairs = nullptr;
    std::size_t _teleportCells = 0;
    std::vector<std::uint8_t> _flags;
    std::vector<int> _cost;
    std::vector<int> _cameFrom;
    std::vector<int> _links;  // the next cell of the same score in the open queue
    std::vector<int> _nextLevel;
    std::vector<Vec2Int> _partner;
    std::vector<int> _heads;
    std::vector<int> _tails;
    std::vector<HeapQueue::Entry> _heap;
};

}  // namespace

int PathHelper::Heuristic(Vec2Int a, Vec2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

std::vector<Vec2Int> PathHelper::ReconstructPath(const CameFrom& cameFrom, Vec2Int current) {
    std::vector<Vec2Int> path{current};
    for (auto found = cameFrom.find(current); found != cameFrom.end(); found = cameFrom.find(path.back())) {
        path.push_back(found->second);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

Vec2Int PathHelper::TryGetTeleportPair(Vec2Int position, const TeleportPairs* teleportPairs) {
    if (!teleportPairs || teleportPairs->empty()) return position;
    auto found = teleportPairs->find(position);
    return found != teleportPairs->end() ? found->second : position;
}

std::vector<Vec2Int> PathHelper::GetValidNeighbors(Vec2Int cell, const IQuillonGrid& grid) {
    std::vector<Vec2Int> out;
    out.reserve(4);
    for (Vec2Int next : {Vec2Int{cell.x, cell.y + 1}, Vec2Int{cell.x, cell.y - 1},
                         Vec2Int{cell.x - 1, cell.y}, Vec2Int{cell.x + 1, cell.y}}) {
        if (grid.IsCellExists(next) && grid.IsWalkable(next)) out.push_back(next);
    }
    return out;
}

bool PathHelper::CalculatePath(Vec2Int start, Vec2Int target, bool useDiagonalTake, const IQuillonGrid& grid,
                               const TeleportPairs* teleportPairs, std::vector<Vec2Int>& path) {
    thread_local Workspace shared;
    if (shared.busy) {
        // Asked again from inside a search (through the grid): a workspace of its own.
        Workspace own;
        return own.Search(start, target, useDiagonalTake, grid, teleportPairs, path);
    }
    struct Hold {
        Workspace& workspace;
        explicit Hold(Workspace& w) : workspace(w) { workspace.busy = true; }
        ~Hold() { workspace.busy = false; }
    } hold(shared);
    return shared.Search(start, target, useDiagonalTake, grid, teleportPairs, path);
}

std::optional<std::vector<Vec2Int>> PathHelper::CalculatePath(Vec2Int start, Vec2Int target,
                                                              bool useDiagonalTake, const IQuillonGrid& grid,
                                                              const TeleportPairs* teleportPairs) {
    std::vector<Vec2Int> path;
    if (!CalculatePath(start, target, useDiagonalTake, grid, teleportPairs, path)) return std::nullopt;
    return path;
}

}  // namespace Game::Quillon
