#pragma once
// COM objects of this library that the platform may still hold: the library must not be unloaded
// while one lives, or the platform calls into freed code.

namespace ComObjectCount
{

void Increment();
void Decrement();
long Live();

} // namespace ComObjectCount
