// The positions of the grid cells waiting for their pictures, in drawing order. A position is
// queued at most once; queueing it again leaves it where it is.
#pragma once

#include <deque>
#include <optional>
#include <unordered_set>

namespace rv::viewer::thumbs {

class DrawQueue {
 public:
  // Queues position at the front when the queue holds something, else at the end (which is
  // the same place); false when it was queued already.
  bool Add(int position);
  bool Contains(int position) const { return queued_.contains(position); }
  bool Empty() const { return order_.empty(); }
  std::size_t Size() const { return order_.size(); }
  // The first position, taken out of the queue.
  std::optional<int> TakeFirst();
  // Puts a taken position back in front, as if it had not been taken.
  void PutBackFirst(int position);
  void Clear();

 private:
  std::deque<int> order_;
  std::unordered_set<int> queued_;
};

}  // namespace rv::viewer::thumbs
