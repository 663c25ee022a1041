#pragma once

#include "content/models/Materials.h"

namespace Orvanstead::Content {

/// Its front is the guests' side.
Mesh::Recipe ReceptionDesk(Vec3 size);
/// Round a glass of that size at the origin.
Mesh::Recipe MonitorHousing(Vec2 glass);
Mesh::Recipe MonitorStand(float height);
/// The leather mat on which change is counted out.
void CashMat(MeshBuilder& b);
void ServiceBell(MeshBuilder& b);
/// Upright round its origin, 0.2 m long, with its tag below.
Mesh::Recipe RoomKey(Color tag);
void KeyBoard(MeshBuilder& b);
/// With its keyboard and mouse. The screen's middle is 0.42 m up and 0.05 m behind the origin.
void Computer(MeshBuilder& b);
/// 0.8 m high. The lid's origin is its hinge, at the back of the rim.
void TrashCanBody(MeshBuilder& b);
void TrashCanLid(MeshBuilder& b);

}
