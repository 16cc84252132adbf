#pragma once

namespace toolkit {

// A control that draws at its designed size times a factor, for screens shrunk to fit small
// displays.
class Scalable {
  public:
    virtual ~Scalable() = default;
    virtual void setScale(double scale) = 0;
};

}  // namespace toolkit
