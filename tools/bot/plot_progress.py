#!/usr/bin/env python3
"""Draws the curves that ruvenhall-bot writes: the best stage over the days, one line for each seed.

    plot_progress.py OUT.png seed1.csv seed2.csv ...
"""
import csv
import sys

from PIL import Image, ImageDraw, ImageFont

WIDTH, HEIGHT = 1200, 700
LEFT, RIGHT, TOP, BOTTOM = 90, 40, 60, 70
COLOURS = ["#C8502D", "#3A7CA5", "#5B8C2A", "#8E4DA8", "#B08A1E", "#2E8B7A"]
FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"


def read(path):
    with open(path, newline="") as file:
        return [(float(row["day"]), int(row["best_stage"]), int(row["stage"]), int(row["revivals"]))
                for row in csv.DictReader(file)]


def main():
    out, paths = sys.argv[1], sys.argv[2:]
    runs = [read(path) for path in paths]
    days = max(1, max(point[0] for run in runs for point in run))
    top = max(point[1] for run in runs for point in run)
    top = max(100, (top // 100 + 1) * 100)

    image = Image.new("RGB", (WIDTH, HEIGHT), "#FBF3E4")
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(FONT, 18)
    title = ImageFont.truetype(FONT, 24)

    def x(day):
        return LEFT + (WIDTH - LEFT - RIGHT) * day / days

    def y(stage):
        return HEIGHT - BOTTOM - (HEIGHT - TOP - BOTTOM) * stage / top

    for day in range(int(days) + 1):
        draw.line([(x(day), TOP), (x(day), HEIGHT - BOTTOM)], fill="#E6D6BC")
        draw.text((x(day), HEIGHT - BOTTOM + 10), str(day), fill="#3A2014", font=font, anchor="mt")
    step = max(10, top // 10)
    for stage in range(0, top + 1, step):
        draw.line([(LEFT, y(stage)), (WIDTH - RIGHT, y(stage))], fill="#E6D6BC")
        draw.text((LEFT - 10, y(stage)), str(stage), fill="#3A2014", font=font, anchor="rm")
    draw.line([(LEFT, y(100)), (WIDTH - RIGHT, y(100))], fill="#A08060", width=2)

    for index, run in enumerate(runs):
        colour = COLOURS[index % len(COLOURS)]
        draw.line([(x(day), y(stage)) for day, _, stage, _ in run], fill=colour + "60", width=1)
        draw.line([(x(day), y(best)) for day, best, _, _ in run], fill=colour, width=3)
        draw.text((LEFT + 16, TOP + 10 + 26 * index), f"seed {index + 1}: best {run[-1][1]}, "
                  f"{run[-1][3]} revivals", fill=colour, font=font, anchor="lt")
    draw.text((LEFT, TOP - 20), "Best stage (thick) and stage (thin) of a free player, by day", fill="#3A2014",
              font=title, anchor="ls")
    draw.text((WIDTH / 2, HEIGHT - 20), "days since the first start", fill="#3A2014", font=font, anchor="mb")
    image.save(out)


if __name__ == "__main__":
    main()
