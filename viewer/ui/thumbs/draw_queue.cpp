/*
 * Keeps waiting positions in a deque for their order and a set for quick membership checks. Every
 * new position goes in at the front.
 */
#include "viewer/ui/thumbs/draw_queue.h"

namespace rv::viewer::thumbs {

bool DrawQueue::Add(int position) {
  if (!queued_.insert(position).second) return false;
  order_.push_front(position);
  return true;
}

std::optional<int> DrawQueue::TakeFirst() {
  if (order_.empty()) return std::nullopt;
  int position = order_.front();
  order_.pop_front();
  queued_.erase(position);
  return position;
}

// A position that is already queued stays where it is.
void DrawQueue::PutBackFirst(int position) {
  if (queued_.insert(position).second) order_.push_front(position);
}

void DrawQueue::Clear() {
  order_.clear();
  queued_.clear();
}

}  // namespace rv::viewer::thumbs
